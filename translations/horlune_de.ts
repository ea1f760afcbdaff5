<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>Eingegebene Zeit</translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>&amp;Digital</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>&amp;Planer</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>&amp;Analog</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>Vortag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>Gleicher Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>Folgetag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1HRS</source>
        <comment>an offset in whole hours, as +9 or -5</comment>
        <translation>%1&#xa0;Std.</translation>
    </message>
    <message>
        <source>%1:%2HRS</source>
        <comment>an offset in hours and minutes, as -5:30: %1 the signed hours, %2 the minutes</comment>
        <translation>%1&#xa0;Std.&#xa0;%2&#xa0;Min.</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln Tag</numerusform>
            <numerusform>+%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln Tag</numerusform>
            <numerusform>-%Ln Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>Zum Beginn des Termins</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>5 Minuten vorher</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>15 Minuten vorher</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>30 Minuten vorher</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>Zeiten in anderen Städten:</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>, </source>
        <comment>between the parts of a region: Ontario, Canada</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a place and its region: London, Ontario</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SearchInterpreter</name>
    <message>
        <source>%1 — %2</source>
        <comment>a place and its time: Tokyo — 2:11 PM Thu</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 in %2 = %3 here</source>
        <comment>9:30 AM Thu in Tokyo = 8:30 PM Wed here</comment>
        <translation>%1 in %2 = %3 hier</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>Feste Zeitverschiebung · keine Sommerzeit</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Zeitzone · z. B. %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Zeitzone</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>%1 gibt es in %2 am %3 nicht: Die Uhren werden vorgestellt. Angezeigt wird %4.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>%1 gibt es in %2 am %3 zweimal: Die Uhren werden zurückgestellt.</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>Die Stadt, in deren Ortszeit Beginn und Ende angezeigt werden</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Der Termin muss nach seinem Beginn enden.</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Keine bearbeitbaren Kalender</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>Kalender werden geladen …</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune hat keinen vollen Zugriff auf Ihre Kalender.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>Der Kalenderspeicher ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>„%1“ wurde zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>Kalenderzugriff &amp;erlauben …</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>&amp;Datenschutzeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>Erneut &amp;versuchen</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>Die Zeit in jeder Stadt zu den &amp;Notizen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>Zum Kalender &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>&amp;Kalender öffnen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Die Datei konnte nicht gespeichert werden. Prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Als Kalenderdatei speichern</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>Keine App konnte den Termin öffnen. Speichern Sie ihn stattdessen als Kalenderdatei.</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>Als Kalenderdatei &amp;speichern …</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>Den Termin als Datei für jedes Kalenderprogramm speichern</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>&amp;In Kalender-App öffnen</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>Den Termin in der App öffnen, die Kalenderdateien öffnet</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>Kalenderzugriff</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>Horlune fügt nur die Termine hinzu, die Sie darin anlegen, und nur zu dem Kalender, den Sie wählen.</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>Der Kalenderspeicher ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>„Horlune“ erlauben, Termine zu Ihren Kalendern hinzuzufügen?</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>„Horlune“ &amp;erlauben, Termine zu Ihren Kalendern hinzuzufügen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>&amp;Nicht erlauben</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Erlauben</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>Es läuft kein Kalenderspeicher.</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune hat keinen vollen Zugriff auf Ihre Kalender.</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>Es läuft kein Kalenderspeicher.</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>Den Kalender gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>Es gibt keinen Kalender, zu dem der Termin hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>Der Kalender „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>Der Kalenderspeicher war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>Der Termin konnte nicht zum Kalender hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>Stadt hinzufügen</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>Stadt entfernen</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>Die ausgewählte Stadt entfernen</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>Zum Umsortieren ziehen. Zum Umbenennen auf einen Namen klicken; ein leerer Name stellt den ursprünglichen wieder her.</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>Sie können bis zu %Ln Stadt anzeigen</numerusform>
            <numerusform>Sie können bis zu %Ln Städte anzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Eine Stadt hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 von %Ln Stadt</numerusform>
            <numerusform>%1 von %Ln Städten</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>Die Arbeitszeiten der ausgewählten Stadt festlegen</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>A&amp;rbeitszeiten …</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>Stadt &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>Stadt auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise oder versuchen Sie eine andere Suche.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>Stadt, Land oder Zeitzone (z. B. %1)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>Stadt, Land oder Zeitzone (z. B. %1, %2)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>Stadt, Land oder Zeitzone (z. B. %1, %2, %3)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>GeoNames wird durchsucht …</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>Zum Kalender hinzufügen …</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>Zur aktuellen Zeit zurückkehren (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>Einen Kalendertermin zur angezeigten Zeit anlegen (%1)</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>Zeit umrechnen …</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>Eine Zeit in einer Stadt eingeben und in den anderen sehen (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>Einen Kalendertermin zur nächsten vollen oder halben Stunde anlegen (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Zeit umrechnen …</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>&amp;Aktuelle Zeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>Zum Kalender &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>&amp;Verlauf ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>&amp;Verlauf einblenden</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>&amp;Zeit aus %1 umrechnen</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Umbe&amp;nennen …</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>Ursprünglichen Namen &amp;verwenden (%1)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Arbeitszeiten …</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>%1 &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>Stadt hinzufügen</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>Keine Städte</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>Fügen Sie bis zu %Ln Stadt hinzu, um ihre Zeiten zu vergleichen.</numerusform>
            <numerusform>Fügen Sie bis zu %Ln Städte hinzu, um ihre Zeiten zu vergleichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>Uhrenstil</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>Horlune zurücksetzen</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>Stellt die Standardstädte und -einstellungen wieder her und leert Arbeitszeiten und Verlauf.</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>Horlune auf die Standardeinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>Auf Standard &amp;zurücksetzen …</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>Ihre Städte werden durch die vier Standardstädte ersetzt (auch die Namen, Arbeitszeiten und Arbeitstage, die Sie ihnen gegeben haben), der Verlauf wird geleert, und Erscheinungsbild, Uhrenstil und die Anzeige des Verlaufs kehren zu ihren Standardwerten zurück. Bereits zum Kalender hinzugefügte Termine bleiben unberührt.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>In der &amp;Leiste anzeigen</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>Die Leiste dieser Arbeitsumgebung zeigt keine Symbole von Apps. Unter GNOME fügt die Erweiterung AppIndicator sie hinzu.</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>Städte in der Beschriftung</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Beim Anmel&amp;den starten</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>Keine Zeiten im Verlauf</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>Hier erscheinen die Zeiten, die Sie mit Horlune nachschlagen. Klicken Sie auf eine, um sie auf allen Uhren anzuzeigen.</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>Alle Zeiten aus dem Verlauf entfernen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>&amp;Auf den Uhren anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>Zum Kalender &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>Aus dem Verlauf &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>Stadt hinzufügen</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Uhrenstil</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>Analoge oder digitale Uhren anzeigen</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Stadt hinzufügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>Horlune zeigt bis zu %Ln Stadt an</numerusform>
            <numerusform>Horlune zeigt bis zu %Ln Städte an</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Eine Stadt hinzufügen</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>Termine passend zu den Arbeitszeiten der Städte planen</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>Verlauf ausblenden</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>Verlauf einblenden</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>Den Verlauf ausblenden (%1)</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>Den Verlauf einblenden (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Zeit umrechnen …</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>Horlune &amp;anzeigen</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>%1, %2 hier</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>Stadt &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerRow</name>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>a planner row spoken: city, time, weekday, as &quot;Tokyo, 11:00 PM Thursday&quot;</extracomment>
        <translation>%1, %3, %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>Wachzeit</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>row and shading</comment>
        <extracomment>a planner row spoken, then how its hour is shaded: &quot;Tokyo, 11:00 PM Thursday, night&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerView</name>
    <message>
        <source>Next Overlap</source>
        <translation>Nächste gemeinsame Zeit</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>Zum vorherigen Tag (Bild auf)</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>Zum nächsten Tag (Bild ab)</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>Zum nächsten Tag, an dem alle gleichzeitig arbeiten</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>Keine Zeit ausgewählt</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>Im kommenden Jahr gibt es keine Stunde, in der alle arbeiten</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>An diesem Tag gibt es keine Stunde, in der alle arbeiten</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>Ausgewählt: %1 in %2</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>Die ausgewählte Zeit für alle Städte kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>Die ausgewählte Zeit als Kalenderdatei speichern, die jedes Kalenderprogramm öffnen kann</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Beste Zeiten:</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>Gemeinsame Arbeitszeit: %1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2, vor Arbeitsbeginn</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2, nach Feierabend</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2, arbeitsfrei</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2, nachts</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Als Kalenderdatei speichern</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Die Datei konnte nicht gespeichert werden. Prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>Alle arbeiten</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>Als Kalenderdatei &amp;speichern …</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>Stadt umbenennen</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>Wählen Sie den Namen, den diese Uhr anzeigt. Lassen Sie ihn leer, um „%1“ zu verwenden.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>&amp;Städte</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>Aktuelle Zeit wird angezeigt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>Die Stadt, deren Ortszeit Sie eingegeben haben</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>Eine Stunde früher</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Eine Stunde früher</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>Eine Stunde später</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Eine Stunde später</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>Erstes Mal (%1)</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>Zweites Mal (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>Arbeitszeiten</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>Arbeitszeiten in %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>Beginn und Ende müssen sich unterscheiden.</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>Die Arbeitszeit reicht über Mitternacht in den nächsten Tag.</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>Arbeitstage:</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>Wählen Sie mindestens einen Arbeitstag.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>%1 &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
</TS>
