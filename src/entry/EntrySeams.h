#pragma once

#include <QString>
#include <functional>

// What the activity and location dialogs need from windows other parts of
// the program supply: whether the initial interview is running, and the map
// on which a member points out a place.
namespace vanto {

// Set by the interview while it runs (its IsInterview); the location dialog
// then shows the interview's instructions and help.
bool IsInterviewRunning();
void setInterviewRunning(bool running);

// What the map window hands back: the point chosen, or that the member
// aborted it.
struct MapPick
{
    double Longitude = 0;
    double Latitude = 0;
    bool Aborted = true;
};

// Shows the map modally with a caption ("Indicate the location of ...").
// Until a map is installed, the map is reported as aborted.
MapPick PickOnMap(const QString &caption);
void setMapPicker(std::function<MapPick(const QString &caption)> picker);

// Binds the interview's grids of frequent places to the ViewGrpLocDesc rows
// again; the interview installs it while its grids exist.
void setFrequentLocationGridBinder(std::function<void()> binder);
void BindFrequentLocationGrids();

} // namespace vanto
