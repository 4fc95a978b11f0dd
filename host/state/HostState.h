// Process-wide state of the host, in one place: the record lists, the 3D device, the view
// switches, the colour roles and the clock. The clock's own values are class-wide members of
// timer (Clock.h); ResetHostState puts them back too.
#pragma once

#include <irrlicht.h>

#include <wx/colour.h>

#include "weavekit/LinkLoads.h"
#include "weavekit/Records.h"

extern PointList g_points;
extern LineList g_lines;
// The traffic the active plug-in routed over the records' links; empty: no load picture.
extern LinkLoads g_loads;

extern irr::SIrrlichtCreationParameters g_creationParams;
extern irr::IrrlichtDevice* g_device;
extern irr::scene::ISceneManager* g_sceneManager;

extern bool SkyBoxEnabled;
extern bool LabelsEnabled;
// While a route or an embedding is shown, the rest of the network fades toward the background.
extern bool DimTheRestEnabled;

// Scene node id of the next line node; grows for the whole run.
extern irr::s32 g_lineNodeId;

// The nine drawing roles' colours, with their start-up defaults.
extern wxColour BackgroundColour;
extern wxColour NormalPointColour;
extern wxColour NormalLineColour;
extern wxColour SelectedPointColour;
extern wxColour RoutedLineColour;
extern wxColour NestedPointColour;
extern wxColour NestedLineColour;
extern wxColour NormalLabelColour;
extern wxColour VisitedLabelColour;

// Every role back to its start-up value, alpha included.
void SetDefaultColours();

// The animation clock of the main window; null while there is none.
class timer;
extern timer* g_clock;

// Everything above, and the clock's values, back to the start of a run: the program starts
// from here, and tests that run many windows and scenes in one process start each from here.
void ResetHostState();
