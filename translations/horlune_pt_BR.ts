<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Horário informado</translation>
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
        <translation>Planejador</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>&amp;Digital</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>&amp;Planejador</translation>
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
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>Mesmo dia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>Dia seguinte</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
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
            <numerusform>+%Ln dia</numerusform>
            <numerusform>+%Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln dia</numerusform>
            <numerusform>-%Ln dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>Na hora do evento</translation>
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
        <translation>1 dia antes</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>Horários em outras cidades:</translation>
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
        <translation>%1 em %2 = %3 aqui</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>Diferença fixa · sem horário de verão</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Fuso horário · p. ex. %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>Fuso horário</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>O horário %1 não existe em %2 no dia %3: os relógios são adiantados. Mostrando %4.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>O horário %1 acontece duas vezes em %2 no dia %3: os relógios são atrasados.</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adicionar ao calendário</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>A cidade em cujo horário local o início e o fim são exibidos</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>O evento precisa terminar depois de começar.</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Nenhum calendário editável</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>Carregando calendários…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>O Horlune não tem acesso total aos seus calendários.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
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
        <translation>Não foi possível acessar o armazenamento de calendários: %1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>“%1” adicionado a %2</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>&amp;Permitir acesso ao calendário…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>Abrir configurações de pri&amp;vacidade…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>Adicionar o horário de cada cidade às &amp;notas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>&amp;Adicionar ao calendário</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>A&amp;brir calendário</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Salvo como “%1”.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Não foi possível salvar o arquivo. Verifique se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Salvar como arquivo de calendário</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de calendário (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>Nenhum app conseguiu abrir o evento. Salve-o como arquivo de calendário.</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Salvar como arquivo de calendário…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>Salvar o evento como arquivo para qualquer programa de calendário</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>Abrir no app de calen&amp;dário</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>Abrir o evento no app que abre arquivos de calendário</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>Acesso ao calendário</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>O Horlune adiciona apenas os eventos que você cria nele, no calendário que você escolher.</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>Não foi possível acessar o armazenamento de calendários: %1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>Permitir que o “Horlune” adicione eventos aos seus calendários?</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>&amp;Permitir que o “Horlune” adicione eventos aos seus calendários</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>&amp;Não permitir</translation>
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
        <translation>Nenhum armazenamento de calendários está em execução.</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>O Horlune não tem acesso total aos seus calendários.</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>Nenhum armazenamento de calendários está em execução.</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>O calendário não existe mais.</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>Não há nenhum calendário ao qual adicionar o evento.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>O calendário “%1” é somente leitura.</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>Não foi possível acessar o armazenamento de calendários.</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>Não foi possível adicionar o evento ao calendário.</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>Adicionar cidade</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>Remover cidade</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>Remover a cidade selecionada</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>Arraste para reordenar. Clique em um nome para renomeá-lo; apague-o para usar o nome original.</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>Você pode exibir até %Ln cidade</numerusform>
            <numerusform>Você pode exibir até %Ln cidades</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Adicionar uma cidade</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 de %Ln cidade</numerusform>
            <numerusform>%1 de %Ln cidades</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>Definir o horário de trabalho da cidade selecionada</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Horário de trabalho…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>Re&amp;mover cidade</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>Escolher uma cidade</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Verifique a ortografia ou tente uma nova busca.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>Cidade, país ou fuso horário (p. ex. %1)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>Cidade, país ou fuso horário (p. ex. %1, %2)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>Cidade, país ou fuso horário (p. ex. %1, %2, %3)</translation>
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
        <translation>Cidades</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Fusos horários</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>Buscando no GeoNames…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>Adicionar ao calendário…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>Voltar ao horário atual (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>Criar um evento no horário exibido (%1)</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>Converter um horário…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>Informar um horário em uma cidade para vê-lo nas outras (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>Criar um evento começando no próximo horário em ponto ou e meia (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Converter um horário…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>&amp;Mostrar o horário atual</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>&amp;Adicionar ao calendário…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>Ocultar &amp;Recentes</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>Mostrar &amp;Recentes</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>&amp;Converter horário de %1</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nomear…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>Usar o nome &amp;original (%1)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;Horário de trabalho…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Mover para a &amp;esquerda</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Mover para a &amp;direita</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>&amp;Remover %1</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>Adicionar cidade</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>Nenhuma cidade</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>Adicione até %Ln cidade para comparar o horário.</numerusform>
            <numerusform>Adicione até %Ln cidades para comparar seus horários.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>Estilo do relógio</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>Restaurar o Horlune</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>Restaura as cidades e configurações padrão e limpa os horários de trabalho e os horários recentes.</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>Restaurar os padrões do Horlune?</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>&amp;Restaurar padrões…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>Suas cidades serão substituídas pelas quatro padrão (incluindo os nomes, horários e dias de trabalho que você deu a elas), os horários recentes serão apagados, e a aparência, o estilo do relógio e o painel Recentes voltarão ao padrão. Os eventos já adicionados ao calendário não serão afetados.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Mostrar no &amp;painel</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>O painel desta área de trabalho não mostra ícones de aplicativos. No GNOME, a extensão AppIndicator os adiciona.</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>Cidades no rótulo</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar ao &amp;entrar na sessão</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>Nenhum horário recente</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>Os horários que você consulta no Horlune aparecem aqui. Clique em um para mostrá-lo em todos os relógios.</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>Remover todos os horários recentes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>&amp;Mostrar nos relógios</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>&amp;Adicionar ao calendário…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>&amp;Remover dos Recentes</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>Adicionar cidade</translation>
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
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Estilo do relógio</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>Mostrar relógios analógicos ou digitais</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Adicionar cidade</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Relógio</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>O Horlune mostra até %Ln cidade</numerusform>
            <numerusform>O Horlune mostra até %Ln cidades</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>Adicionar uma cidade</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planejador</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>Planejar com base no horário de trabalho das cidades</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>Ocultar Recentes</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>Mostrar Recentes</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>Ocultar o painel Recentes (%1)</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>Mostrar o painel Recentes (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;Converter um horário…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>&amp;Mostrar o Horlune</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>Con&amp;figurações…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>%1, %2 aqui</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>&amp;Adicionar cidade</translation>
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
        <translation>horário de trabalho</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>horas de vigília</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noite</translation>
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
        <translation>Próximo horário em comum</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planejador</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>O dia anterior (Page Up)</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>O dia seguinte (Page Down)</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>O próximo dia em que todos trabalham no mesmo horário</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>Nenhum horário selecionado</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>Nenhum horário em comum no próximo ano</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>Nenhum horário em comum neste dia</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>Selecionado: %1 em %2</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selecionado: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>Copiar o horário selecionado em cada cidade (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>Salvar o horário selecionado como arquivo para qualquer programa de calendário</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Melhores horários:</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>Horário em comum: %1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2, antes do expediente</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2, depois do expediente</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2, dia de folga</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2, à noite</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>Salvar como arquivo de calendário</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de calendário (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>Não foi possível salvar o arquivo. Verifique se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>Horário em comum</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;Salvar como arquivo de calendário…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>Renomear cidade</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>Escolha o nome exibido neste relógio. Deixe em branco para usar “%1”.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Geral</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>&amp;Cidades</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>Mostrando o horário atual</translation>
    </message>
    <message>
        <source>in</source>
        <translation>em</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>A cidade cujo horário local você informou</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>Hora anterior</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Uma hora antes</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>Próxima hora</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Uma hora depois</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>Primeira (%1)</translation>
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
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>Horário de trabalho em %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>O início e o fim devem ser diferentes.</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>O horário passa da meia-noite para o dia seguinte.</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>Dias úteis:</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>Escolha pelo menos um dia útil.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>&amp;Usar %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
</context>
</TS>
