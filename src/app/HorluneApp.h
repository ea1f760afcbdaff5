#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace horlune {

class AppearanceController;
class CalendarService;
class CalendarSheetPresenter;
class ClockCommands;
class ClockStore;
class DesktopSettings;
class DirectoryLookup;
class InterfacePreferences;
class MainWindow;
class PanelHost;
class PanelPresenter;
class PlaceTimeView;
class PreferencesStore;
class SettingsView;
class TickSource;

// The application's long-lived objects: one store on the user's preferences, the
// preferences, the appearance, the tick, the commands, the place search, the panel item, the
// main window and, while it is open, the settings window. With the panel item shown, closing
// the main window destroys it and the app lives on in the panel; it is made again when asked.
class HorluneApp : public QObject {
    Q_OBJECT

public:
    explicit HorluneApp(PreferencesStore& preferences, QObject* parent = nullptr);
    ~HorluneApp() override;

    ClockStore& store() { return *store_; }
    CalendarService& calendarService() { return *calendar_; }
    // The main window's; made with it.
    CalendarSheetPresenter& calendarSheets();
    InterfacePreferences& preferences() { return *interface_; }
    // Made again if it was closed into the panel.
    MainWindow& mainWindow();
    bool hasWindow() const { return window_ != nullptr; }
    PanelHost& panelHost() { return *panelHost_; }
    PanelPresenter& panel() { return *panel_; }
    TickSource& ticks() { return *ticks_; }
    ClockCommands& commands() { return *commands_; }
    DirectoryLookup& places() { return *places_; }
    SettingsView* settingsWindow() const;

    // Opens the settings window, or brings it to the front.
    void showSettings();
    // Shows the main window, un-minimised, raised and active, as a later launch asks; the
    // token is that launch's activation token, if it had one.
    void presentMainWindow(const QString& activationToken = {});
    // A result the desktop's search showed, chosen there: the action ("show-search-result",
    // "add-city") and the result's id come from another process and are checked here.
    void showSearchResult(const QString& action, const QString& id, const QString& activationToken = {});
    // The open view of a place from the desktop's search, if any.
    PlaceTimeView* placeView() const;
    // Follows the desktop's light or dark preference and its 12- or 24-hour clock.
    void followDesktop(DesktopSettings& desktop);

Q_SIGNALS:
    // After the first frame of the first main window.
    void firstFrameDrawn();

private:
    void makeWindow();
    void closeIntoPanel();
    void followPanelPreferences();

    std::unique_ptr<ClockStore> store_;
    std::unique_ptr<CalendarService> calendar_;
    std::unique_ptr<InterfacePreferences> interface_;
    std::unique_ptr<AppearanceController> appearance_;
    std::unique_ptr<TickSource> ticks_;
    std::unique_ptr<ClockCommands> commands_;
    std::unique_ptr<DirectoryLookup> places_;
    std::unique_ptr<PanelHost> panelHost_;
    std::unique_ptr<PanelPresenter> panel_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<CalendarSheetPresenter> calendarSheets_;
    QPointer<SettingsView> settings_;
    QPointer<PlaceTimeView> placeView_;
    bool drawn_ = false;
};

}  // namespace horlune
