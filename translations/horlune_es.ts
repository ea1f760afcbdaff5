<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>Hora introducida</translation>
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
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>&amp;Digital</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>&amp;Planificador</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>&amp;Analógico</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>Mismo día</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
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
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln día</numerusform>
            <numerusform>+%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln día</numerusform>
            <numerusform>-%Ln días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>A la hora del evento</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>5 minutos antes</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>15 minutos antes</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>30 minutos antes</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>1 hora antes</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>Horas en otras ciudades:</translation>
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
        <translation>%1 en %2 = %3 aquí</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>Desfase fijo · sin horario de verano</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Zona horaria · p. ej., %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Zona horaria</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>La hora %1 no existe en %2 el %3: los relojes se adelantan. Se muestra %4.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>La hora %1 se repite en %2 el %3: los relojes se atrasan.</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>Evento nuevo</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>La ciudad en cuya hora local se muestran el inicio y el fin</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>El evento debe terminar después de empezar.</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>No hay calendarios editables</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>Cargando calendarios…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune no tiene acceso completo a tus calendarios.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>No se puede acceder al almacén de calendarios: %1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>Se añadió «%1» a %2</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>&amp;Permitir acceso al calendario…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>Abrir ajustes de pri&amp;vacidad…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>Añadir la hora de cada ciudad a las &amp;notas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>&amp;Añadir al calendario</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>A&amp;brir calendario</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>No se pudo guardar el archivo. Comprueba que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Guardar como archivo de calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>Ninguna app pudo abrir el evento. Guárdalo como archivo de calendario.</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Guardar como archivo de calendario…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>Guardar el evento como archivo para cualquier programa de calendario</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>Abrir &amp;en la app de calendario</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>Abrir el evento en la app que abre los archivos de calendario</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>Acceso al calendario</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>Horlune solo añade los eventos que creas desde la aplicación, en el calendario que elijas.</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>No se puede acceder al almacén de calendarios: %1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>¿Permitir que «Horlune» añada eventos a tus calendarios?</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>&amp;Permitir que «Horlune» añada eventos a tus calendarios</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>&amp;No permitir</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Permitir</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>No hay ningún almacén de calendarios en ejecución.</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune no tiene acceso completo a tus calendarios.</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Evento nuevo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>No hay ningún almacén de calendarios en ejecución.</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>El calendario ya no existe.</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>No hay ningún calendario al que añadir el evento.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>El calendario «%1» es de solo lectura.</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>No se pudo acceder al almacén de calendarios.</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>No se pudo añadir el evento al calendario.</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>Añadir ciudad</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>Quitar ciudad</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>Quitar la ciudad seleccionada</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>Arrastra para reordenar. Haz clic en un nombre para cambiarlo; bórralo para usar el nombre original.</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>Puedes mostrar hasta %Ln ciudad</numerusform>
            <numerusform>Puedes mostrar hasta %Ln ciudades</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Añadir una ciudad</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 de %Ln ciudad</numerusform>
            <numerusform>%1 de %Ln ciudades</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>Establecer el horario laboral de la ciudad seleccionada</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Horario laboral…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>&amp;Quitar ciudad</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>Elegir una ciudad</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Revisa la ortografía o prueba con otra búsqueda.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>Ciudad, país o zona horaria (p. ej., %1)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>Ciudad, país o zona horaria (p. ej., %1, %2)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>Ciudad, país o zona horaria (p. ej., %1, %2, %3)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>Buscando en GeoNames…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>Añadir al calendario…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>Volver a la hora actual (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>Crear un evento a la hora mostrada (%1)</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>Convertir una hora…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>Introducir una hora en una ciudad para verla en las demás (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>Crear un evento que empiece a la siguiente hora en punto o y media (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Convertir una hora…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>&amp;Mostrar la hora actual</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>&amp;Añadir al calendario…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>Ocultar &amp;Recientes</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>Mostrar &amp;Recientes</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>&amp;Convertir la hora de %1</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>Usar el nombre &amp;original (%1)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Horario laboral…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Mover a la &amp;derecha</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>&amp;Quitar %1</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>Añadir ciudad</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>Sin ciudades</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>Añade hasta %Ln ciudad para comparar su hora.</numerusform>
            <numerusform>Añade hasta %Ln ciudades para comparar sus horas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>Estilo de reloj</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>Restablecer Horlune</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>Restaura las ciudades y los ajustes predeterminados y borra los horarios laborales y las horas recientes.</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>¿Restablecer Horlune a sus valores predeterminados?</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>&amp;Restablecer valores predeterminados…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>Tus ciudades se sustituirán por las cuatro predeterminadas (incluidos los nombres, horarios y días laborables que les hayas dado), se borrarán las horas recientes y la apariencia, el estilo de reloj y el panel Recientes volverán a sus valores predeterminados. Los eventos ya añadidos al calendario no se verán afectados.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Mostrar en el &amp;panel</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>El panel de este escritorio no muestra iconos de aplicaciones. En GNOME, la extensión AppIndicator los añade.</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>Ciudades en la etiqueta</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Abrir al &amp;iniciar sesión</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>No hay horas recientes</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>Aquí aparecen las horas que consultas con Horlune. Haz clic en una para mostrarla en todos los relojes.</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>Quitar todas las horas recientes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>&amp;Mostrar en los relojes</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>&amp;Añadir al calendario…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>&amp;Quitar de Recientes</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>Añadir ciudad</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Estilo de reloj</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>Mostrar relojes analógicos o digitales</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Añadir ciudad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Reloj</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>Horlune muestra hasta %Ln ciudad</numerusform>
            <numerusform>Horlune muestra hasta %Ln ciudades</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Añadir una ciudad</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>Planificar según el horario laboral de las ciudades</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ajustes…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>Ocultar Recientes</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>Mostrar Recientes</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>Ocultar el panel Recientes (%1)</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>Mostrar el panel Recientes (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Convertir una hora…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>&amp;Mostrar Horlune</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>&amp;Ajustes…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>%1, %2 aquí</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>&amp;Añadir ciudad</translation>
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
        <translation>horario laboral</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>horas de vigilia</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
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
        <translation>Siguiente coincidencia</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>El día anterior (Re Pág)</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>El día siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>El próximo día en que todos trabajan a la misma hora</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>Ninguna hora seleccionada</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>Ninguna hora en que todos trabajen durante el próximo año</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>Ninguna hora en que todos trabajen este día</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>Seleccionado: %1 en %2</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>Copiar la hora seleccionada en cada ciudad (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>Guardar la hora seleccionada como archivo para cualquier programa de calendario</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Mejores horas:</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>%1 en que todos trabajan</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2, antes del trabajo</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2, después del trabajo</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2, día libre</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2, de noche</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Guardar como archivo de calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>No se pudo guardar el archivo. Comprueba que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Despierto</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>Todos trabajan</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Guardar como archivo de calendario…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>Cambiar nombre de la ciudad</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>Elige el nombre que muestra este reloj. Déjalo vacío para usar «%1».</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>&amp;Ciudades</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>Mostrando la hora actual</translation>
    </message>
    <message>
        <source>in</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>La ciudad cuya hora local introdujiste</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>Hora anterior</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Una hora antes</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>Hora siguiente</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Una hora después</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>Primera (%1)</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>Segunda (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>Horario laboral en %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>El inicio y el fin deben ser distintos.</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>El horario pasa de la medianoche al día siguiente.</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>Días laborables:</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>Elige al menos un día laborable.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>&amp;Usar %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
</TS>
