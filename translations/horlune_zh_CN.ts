<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>输入的时间</translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>日程规划</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>数字(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>日程规划(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>指针(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>同一天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1HRS</source>
        <comment>an offset in whole hours, as +9 or -5</comment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1:%2HRS</source>
        <comment>an offset in hours and minutes, as -5:30: %1 the signed hours, %2 the minutes</comment>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>日程开始时</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>提前 5 分钟</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>提前 15 分钟</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>提前 30 分钟</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>提前 1 小时</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>提前 1 天</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>其他城市的时间：</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>, </source>
        <comment>between the parts of a region: Ontario, Canada</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a place and its region: London, Ontario</comment>
        <translation>%1（%2）</translation>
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
        <translation>%2 %1 = 本地 %3</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>固定时差 · 无夏令时</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>时区 · 例如 %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>时区</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>%2在%3将时钟拨快，%1并不存在。现显示%4。</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>%2在%3将时钟拨回，%1会出现两次。</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>开始和结束时间按此城市的当地时间显示</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>日程的结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>没有可编辑的日历</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>正在载入日历…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune 没有日历的完全访问权限。</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>无法连接日历存储：%1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>已将“%1”添加到%2</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>允许访问日历(&amp;L)…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>打开隐私设置(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>重试(&amp;T)</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>将各城市的时间添加到备注(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>添加到日历(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>打开日历(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>已保存为“%1”。</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>无法保存文件。请检查该文件夹是否可写。</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>另存为日历文件</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>没有应用能打开此日程。请改为将其另存为日历文件。</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>另存为日历文件(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>将日程保存为任何日历程序都能读取的文件</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>在日历应用中打开(&amp;I)</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>用打开日历文件的应用打开此日程</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>日历访问权限</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>Horlune 只会添加你在其中创建的日程，并且只添加到你选择的日历。</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>无法连接日历存储：%1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>允许“Horlune”向你的日历添加日程吗？</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>允许“Horlune”向你的日历添加日程(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>不允许(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>允许(&amp;A)</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>没有正在运行的日历存储。</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune 没有日历的完全访问权限。</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>没有正在运行的日历存储。</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>该日历已不存在。</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>没有可添加日程的日历。</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>日历“%1”为只读。</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>无法连接日历存储。</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>无法将日程添加到日历。</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>添加城市</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>移除城市</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>移除所选城市</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>拖动可调整顺序。点击名称可重命名；清空则使用原名称。</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>最多可显示 %Ln 个城市</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>添加一个城市</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 / %Ln 个城市</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>设置所选城市的工作时间</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>工作时间(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>移除城市(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>选择城市</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试其他搜索。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>未找到“%1”的结果</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>城市、国家或时区（例如 %1）</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>城市、国家或时区（例如 %1、%2）</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>城市、国家或时区（例如 %1、%2、%3）</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>正在搜索 GeoNames…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>添加到日历…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>返回当前时间（%1）</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>在所显示的时间创建日程（%1）</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>换算时间…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>输入一个城市的时间，查看其他城市对应的时间（%1）</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>创建从下一个整点或半点开始的日程（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>换算时间(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>显示当前时间(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>添加到日历(&amp;A)…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>隐藏最近面板(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>显示最近面板(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>从%1的时间换算(&amp;C)</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>重命名(&amp;N)…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>使用原名称（%1）(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>工作时间(&amp;W)…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>左移(&amp;L)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>右移(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>移除%1(&amp;M)</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>添加城市</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>没有城市</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>最多可添加 %Ln 个城市来比较时间。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>时钟样式</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>重置 Horlune</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>恢复默认城市和设置，并清除工作时间和最近查看的时间。</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>要将 Horlune 恢复为默认设置吗？</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>恢复默认设置(&amp;R)…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>你的城市将被替换为默认的四个城市（包括你为它们设置的名称、工作时间和工作日），最近查看的时间将被清除，外观、时钟样式和最近面板也将恢复默认。已添加到日历的日程不受影响。</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>在面板中显示(&amp;P)</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>此桌面的面板不显示应用图标。在 GNOME 中，AppIndicator 扩展可以添加它们。</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>标签中的城市</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>没有最近查看的时间</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>你用 Horlune 查看过的时间会显示在这里。点击一项即可在所有时钟上显示。</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>移除所有最近查看的时间</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>会议</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>在时钟上显示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>添加到日历(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>从最近列表中移除(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>添加城市</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>时钟样式</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>显示指针时钟或数字时钟</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>添加城市</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>时钟(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>Horlune 最多显示 %Ln 个城市</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>添加一个城市</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>日程规划</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>按各城市的工作时间安排日程</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>隐藏最近面板</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>显示最近面板</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>隐藏最近面板（%1）</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>显示最近面板（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>换算时间(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>显示 Horlune(&amp;H)</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>本地 %2 %1</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>添加城市(&amp;A)</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerRow</name>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>a planner row spoken: city, time, weekday, as &quot;Tokyo, 11:00 PM Thursday&quot;</extracomment>
        <translation>%1，%3 %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>清醒时间</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>row and shading</comment>
        <extracomment>a planner row spoken, then how its hour is shaded: &quot;Tokyo, 11:00 PM Thursday, night&quot;</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerView</name>
    <message>
        <source>Next Overlap</source>
        <translation>下一个共同时段</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>日程规划</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>前一天（Page Up）</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>后一天</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>后一天（Page Down）</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>下一个所有人同时在工作的日子</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>未选择时间</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%2：%1</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>未来一年内没有所有人都在工作的时段</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>这一天没有所有人都在工作的时段</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>已选择：%2 %1</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>复制所选时间在各城市的对应时刻（Ctrl+C）</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>将所选时间保存为任何日历程序都能打开的文件</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>最佳时间：</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>所有人都在工作的时间：%1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2，上班前</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2，下班后</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2，休息日</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2，夜间</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>会议</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>另存为日历文件</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>无法保存文件。请检查该文件夹是否可写。</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>清醒时间</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>所有人都在工作</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>另存为日历文件(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>重命名城市</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>选择此时钟显示的名称。留空则使用“%1”。</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>通用(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>城市(&amp;C)</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>正在显示当前时间</translation>
    </message>
    <message>
        <source>in</source>
        <translation>于</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>你输入的当地时间所在的城市</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>早 1 小时</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>提早 1 小时</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>晚 1 小时</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>推迟 1 小时</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>第几次</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>第一次（%1）</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>第二次（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>%1的工作时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>开始时间和结束时间不能相同。</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>工作时间跨过午夜，延续到第二天。</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>工作日：</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>请至少选择一个工作日。</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>使用 %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
</TS>
