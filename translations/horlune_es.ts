<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>%1HRS</source>
        <comment>an offset in hours, as +9 or -5:30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>+%n days</source>
        <comment>days ahead</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%n days</source>
        <comment>days behind</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Calendar Access…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the time in each city to the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Allow “Horlune” to add events to your calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. Mountain Time, MST, UTC℧)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Places · GeoNames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>Convert a Time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Current Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Conversion Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Conversion Pane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>Convert Time from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Original Name (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears Recent times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names you gave them), Recent times will be cleared, and appearance, clock style and the Conversion Pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on Clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horlune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Conversion Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Conversion Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Conversion Pane (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Conversion Pane (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Horlune Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
