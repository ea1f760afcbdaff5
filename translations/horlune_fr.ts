<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>Heure saisie</translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>&amp;Numérique</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>&amp;Planificateur</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>&amp;Analogique</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>Même jour</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>Lendemain</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1HRS</source>
        <comment>an offset in whole hours, as +9 or -5</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1:%2HRS</source>
        <comment>an offset in hours and minutes, as -5:30: %1 the signed hours, %2 the minutes</comment>
        <translation>%1&#xa0;h&#xa0;%2</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln jour</numerusform>
            <numerusform>+%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln jour</numerusform>
            <numerusform>-%Ln jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>À l’heure de l’événement</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>5 minutes avant</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>15 minutes avant</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>30 minutes avant</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>1 heure avant</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>Heures dans les autres villes&#xa0;:</translation>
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
        <translation>%1 à %2 = %3 ici</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>Décalage fixe · sans heure d’été</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Fuseau horaire · p. ex. %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Fuseau horaire</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>%1 n’existe pas à %2 le %3&#xa0;: on avance l’heure. Affichage de %4.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>%1 existe deux fois à %2 le %3&#xa0;: on recule l’heure.</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>La ville dont l’heure locale sert à afficher le début et la fin</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>L’événement doit se terminer après son début.</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Aucun calendrier modifiable</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>Chargement des calendriers…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune n’a pas un accès complet à vos calendriers.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>Impossible de joindre le service de calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>«&#xa0;%1&#xa0;» a été ajouté à %2</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>A&amp;utoriser l’accès au calendrier…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>Ouvrir les réglages de &amp;confidentialité…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>Ajouter l’heure de chaque ville aux &amp;notes</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>A&amp;jouter au calendrier</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>&amp;Ouvrir le calendrier</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Impossible d’enregistrer le fichier. Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Enregistrer comme fichier de calendrier</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>Aucune application n’a pu ouvrir l’événement. Enregistrez-le plutôt dans un fichier de calendrier.</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Enregistrer comme fichier de calendrier…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>Enregistrer l’événement dans un fichier lisible par tout logiciel de calendrier</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>Ouvrir &amp;dans l’app de calendrier</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>Ouvrir l’événement dans l’application qui ouvre les fichiers de calendrier</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>Accès au calendrier</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>Horlune n’ajoute que les événements que vous créez depuis l’application, dans le calendrier de votre choix.</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>Impossible de joindre le service de calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>Autoriser «&#xa0;Horlune&#xa0;» à ajouter des événements à vos calendriers&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>&amp;Autoriser «&#xa0;Horlune&#xa0;» à ajouter des événements à vos calendriers</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Autoriser</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>Aucun service de calendrier n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune n’a pas un accès complet à vos calendriers.</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>Aucun service de calendrier n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>Le calendrier n’existe plus.</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>Aucun calendrier ne peut recevoir l’événement.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>Le calendrier «&#xa0;%1&#xa0;» est en lecture seule.</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>Impossible de joindre le service de calendrier.</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>Impossible d’ajouter l’événement au calendrier.</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>Ajouter une ville</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>Supprimer la ville</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>Supprimer la ville sélectionnée</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>Faites glisser pour réordonner. Cliquez sur un nom pour le modifier&#x202f;; effacez-le pour revenir au nom d’origine.</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>Vous pouvez afficher jusqu’à %Ln ville</numerusform>
            <numerusform>Vous pouvez afficher jusqu’à %Ln villes</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Ajouter une ville</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 sur %Ln ville</numerusform>
            <numerusform>%1 sur %Ln villes</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>Définir les heures de travail de la ville sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Heures de travail…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>&amp;Supprimer la ville</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>Choisir une ville</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l’orthographe ou lancez une nouvelle recherche.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>Ville, pays ou fuseau horaire (p. ex. %1)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>Ville, pays ou fuseau horaire (p. ex. %1, %2)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>Ville, pays ou fuseau horaire (p. ex. %1, %2, %3)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>Recherche dans GeoNames…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>Ajouter au calendrier…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>Revenir à l’heure actuelle (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>Créer un événement à l’heure affichée (%1)</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>Convertir une heure…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>Saisir une heure dans une ville pour la voir dans les autres (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>Créer un événement commençant à la prochaine heure ou demi-heure (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Convertir une heure…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>&amp;Afficher l’heure actuelle</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>A&amp;jouter au calendrier…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>Masquer le volet &amp;Récents</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>Afficher le volet &amp;Récents</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>&amp;Convertir l’heure de %1</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>Utiliser le nom d’&amp;origine (%1)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Heures de travail…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Déplacer à &amp;gauche</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Déplacer à &amp;droite</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>&amp;Supprimer %1</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>Ajouter une ville</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>Aucune ville</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>Ajoutez jusqu’à %Ln ville pour comparer les heures.</numerusform>
            <numerusform>Ajoutez jusqu’à %Ln villes pour comparer leurs heures.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>Style d’horloge</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>Réinitialiser Horlune</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>Rétablit les villes et réglages par défaut et efface les heures de travail et les heures récentes.</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>Rétablir les réglages par défaut de Horlune&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>&amp;Rétablir les valeurs par défaut…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>Vos villes seront remplacées par les quatre villes par défaut (y compris les noms, heures et jours de travail que vous leur avez donnés), les heures récentes seront effacées, et l’apparence, le style d’horloge et le volet Récents reviendront à leurs valeurs par défaut. Les événements déjà ajoutés au calendrier ne sont pas touchés.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Afficher dans le &amp;panneau</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>Le panneau de ce bureau n’affiche pas les icônes des applications. Sous GNOME, l’extension AppIndicator les ajoute.</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>Villes dans le libellé</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>&amp;Lancer à l’ouverture de session</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>Aucune heure récente</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>Les heures que vous consultez avec Horlune apparaissent ici. Cliquez sur l’une d’elles pour l’afficher sur toutes les horloges.</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>Supprimer toutes les heures récentes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>&amp;Afficher sur les horloges</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>A&amp;jouter au calendrier…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>&amp;Supprimer des récents</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>Ajouter une ville</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Style d’horloge</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>Afficher des horloges analogiques ou numériques</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Ajouter une ville</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Horloge</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>Horlune affiche jusqu’à %Ln ville</numerusform>
            <numerusform>Horlune affiche jusqu’à %Ln villes</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Ajouter une ville</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>Planifier selon les heures de travail des villes</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Réglages…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>Masquer le volet Récents</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>Afficher le volet Récents</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>Masquer le volet Récents (%1)</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>Afficher le volet Récents (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Convertir une heure…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>&amp;Afficher Horlune</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>&amp;Réglages…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>%1, %2 ici</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>&amp;Ajouter une ville</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerRow</name>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>a planner row spoken: city, time, weekday, as &quot;Tokyo, 11:00 PM Thursday&quot;</extracomment>
        <translation>%1, %3 %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>heures de travail</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>heures d’éveil</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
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
        <translation>Prochain créneau commun</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>Le jour précédent (Page préc.)</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>Le jour suivant (Page suiv.)</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>Le prochain jour où tout le monde travaille à la même heure</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>Aucune heure sélectionnée</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>Aucun créneau commun dans l’année à venir</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>Aucun créneau commun ce jour-là</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>Sélection&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>Copier l’heure sélectionnée dans chaque ville (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>Enregistrer l’heure sélectionnée dans un fichier lisible par tout logiciel de calendrier</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Meilleurs créneaux&#xa0;:</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>Créneau commun&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2, avant le travail</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2, après le travail</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2, jour de repos</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2, la nuit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Enregistrer comme fichier de calendrier</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Impossible d’enregistrer le fichier. Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Éveil</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>Créneau commun</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Enregistrer comme fichier de calendrier…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>Renommer la ville</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>Choisissez le nom affiché sur cette horloge. Laissez-le vide pour utiliser «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>&amp;Villes</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>Heure actuelle affichée</translation>
    </message>
    <message>
        <source>in</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>La ville dont vous avez saisi l’heure locale</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>Heure précédente</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Une heure plus tôt</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>Heure suivante</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Une heure plus tard</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>Première (%1)</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>Deuxième (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>Heures de travail à %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>Le début et la fin doivent être différents.</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>Les heures de travail dépassent minuit et se terminent le lendemain.</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>Jours travaillés&#xa0;:</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>Choisissez au moins un jour travaillé.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>&amp;Utiliser %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
</TS>
