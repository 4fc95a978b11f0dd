// What the toolkit does not tell about its lists and text fields on GTK: where the caret is, and
// a pick of the item a list already shows.
#include "ControlKeys.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

namespace
{

const char* const kWatched = "nodeweave-watched";
const char* const kShownRow = "nodeweave-shown-row";

// The text field inside an editable list's GTK widget, if it has one.
GtkWidget* EntryOf(wxComboBox* list)
{
    GtkWidget* widget = static_cast<GtkWidget*>(list->GetHandle());
    if (!widget || !GTK_IS_COMBO_BOX(widget) || !gtk_combo_box_get_has_entry(GTK_COMBO_BOX(widget)))
        return nullptr;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    return child && GTK_IS_ENTRY(child) ? child : nullptr;
}

// An item of the drop-down was chosen. The list's own handler ran first (it was connected when
// the item was made) and has raised the selection event if the row changed; if the row is the
// one shown when the drop-down opened, nobody has, so it is raised here.
void OnItemActivated(GtkMenuItem*, gpointer data)
{
    wxComboBox* list = static_cast<wxComboBox*>(data);
    GtkWidget* widget = static_cast<GtkWidget*>(list->GetHandle());
    const int shown = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), kShownRow)) - 1;
    const int now = gtk_combo_box_get_active(GTK_COMBO_BOX(widget));
    if (now < 0 || now != shown)
        return;
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(now);
    event.SetString(list->GetString(now));
    list->HandleWindowEvent(event);
}

} // namespace

bool IsTypingIntoText(wxWindow* focus)
{
    if (!focus)
        return false;
    if (wxComboBox* list = dynamic_cast<wxComboBox*>(focus))
    {
        GtkWidget* entry = EntryOf(list);
        return entry && gtk_widget_has_focus(entry);
    }
    return dynamic_cast<wxTextCtrl*>(focus) != nullptr;
}

void WatchRepicks(wxComboBox* list)
{
    GtkWidget* widget = static_cast<GtkWidget*>(list->GetHandle());
    if (!widget || !GTK_IS_COMBO_BOX(widget))
        return;
    g_object_set_data(G_OBJECT(widget), kShownRow,
                      GINT_TO_POINTER(gtk_combo_box_get_active(GTK_COMBO_BOX(widget)) + 1));
    // The drop-down is a menu of the list's own; GTK names it only through its accessible.
    AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(widget));
    GtkWidget* popup = accessible && GTK_IS_ACCESSIBLE(accessible)
                           ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible))
                           : nullptr;
    if (!popup || !GTK_IS_MENU(popup))
        return;
    GList* items = gtk_container_get_children(GTK_CONTAINER(popup));
    for (GList* node = items; node; node = node->next)
    {
        GObject* item = G_OBJECT(node->data);
        if (!GTK_IS_MENU_ITEM(item) || g_object_get_data(item, kWatched))
            continue;
        g_object_set_data(item, kWatched, GINT_TO_POINTER(1));
        g_signal_connect(item, "activate", G_CALLBACK(OnItemActivated), list);
    }
    g_list_free(items);
}
