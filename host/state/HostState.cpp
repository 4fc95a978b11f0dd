// Process-wide state of the host, in one place: the record lists, the 3D device, the view
// switches, the colour roles and the clock.
#include "HostState.h"

#include "Clock.h"

PointList g_points;
LineList g_lines;
LinkLoads g_loads;

irr::SIrrlichtCreationParameters g_creationParams;
irr::IrrlichtDevice* g_device = nullptr;
irr::scene::ISceneManager* g_sceneManager = nullptr;

bool SkyBoxEnabled = false;
bool LabelsEnabled = true;
bool DimTheRestEnabled = true;

// ResetHostState leaves this counter alone, so ids keep growing across resets.
irr::s32 g_lineNodeId = 99;

timer* g_clock = nullptr;

// Point, label and background roles use alpha 255, while line roles use 0. SetDefaultColours
// repeats every value here, so a change to one place must be made in the other too.
wxColour BackgroundColour(90, 90, 140, 255);
wxColour NormalPointColour(0, 0, 0, 255);
wxColour NormalLineColour(200, 200, 200, 0);
wxColour SelectedPointColour(255, 128, 0, 255);
wxColour RoutedLineColour(255, 128, 0, 0);
wxColour NestedPointColour(255, 0, 0, 255);
wxColour NestedLineColour(255, 0, 0, 0);
wxColour NormalLabelColour(255, 255, 255, 255);
wxColour VisitedLabelColour(255, 230, 80, 255);

void SetDefaultColours()
{
    NormalPointColour.Set(0, 0, 0, 255);
    NestedPointColour.Set(255, 0, 0, 255);
    SelectedPointColour.Set(255, 128, 0, 255);
    NormalLineColour.Set(200, 200, 200, 0);
    NestedLineColour.Set(255, 0, 0, 0);
    RoutedLineColour.Set(255, 128, 0, 0);
    BackgroundColour.Set(90, 90, 140, 255);
    NormalLabelColour.Set(255, 255, 255, 255);
    VisitedLabelColour.Set(255, 230, 80, 255);
}

// Resets the clock values, loads, colours, switches and creation parameters. It does not touch the
// record lists, the device, the scene manager, the line id or the clock pointer.
void ResetHostState()
{
    timer::ResetValues();
    g_loads.Clear();
    SetDefaultColours();
    LabelsEnabled = true;
    DimTheRestEnabled = true;
    SkyBoxEnabled = false;
    // A default-constructed set, so the next device is created from the engine's defaults.
    g_creationParams = irr::SIrrlichtCreationParameters();
}
