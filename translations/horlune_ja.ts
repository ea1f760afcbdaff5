<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>入力した時刻</translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>アナログ</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>デジタル(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>プランナー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>アナログ(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>前日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>同日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>翌日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1HRS</source>
        <comment>an offset in whole hours, as +9 or -5</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1:%2HRS</source>
        <comment>an offset in hours and minutes, as -5:30: %1 the signed hours, %2 the minutes</comment>
        <translation>%1時間%2分</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>イベントの開始時刻</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>5分前</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>15分前</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>30分前</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>1時間前</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>1日前</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>他の都市の時刻：</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>, </source>
        <comment>between the parts of a region: Ontario, Canada</comment>
        <translation>、</translation>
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
        <translation>%2の%1 = こちらの%3</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>固定の時差・夏時間なし</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>タイムゾーン・例：%1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>タイムゾーン</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>%2では%3に時計が進むため、%1は存在しません。%4を表示しています。</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>%2では%3に時計が戻るため、%1が2回あります。</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>新規イベント</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>開始と終了をどの都市の現地時刻で表示するか</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>終了は開始より後にしてください。</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>編集できるカレンダーがありません</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>カレンダーを読み込み中…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune にはカレンダーへのフルアクセス権がありません。</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>カレンダーストアに接続できません：%1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>「%1」を%2に追加しました</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>カレンダーへのアクセスを許可(&amp;L)…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>プライバシー設定を開く(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>再試行(&amp;T)</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>各都市の時刻をメモに追加(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>カレンダーに追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>カレンダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>「%1」として保存しました。</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>ファイルを保存できませんでした。フォルダーに書き込めるか確認してください。</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>カレンダーファイルとして保存</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>予定を開けるアプリがありませんでした。代わりにカレンダーファイルとして保存してください。</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>カレンダーファイルとして保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>予定をどのカレンダーアプリでも読めるファイルとして保存します</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>カレンダーアプリで開く(&amp;I)</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>カレンダーファイルを開くアプリで予定を開きます</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>カレンダーへのアクセス</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>Horlune が追加するのは、Horlune から追加したイベントだけです。追加先は選んだカレンダーです。</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>カレンダーストアに接続できません：%1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>「Horlune」にカレンダーへのイベント追加を許可しますか？</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>「Horlune」にカレンダーへのイベント追加を許可(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>許可しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>許可(&amp;A)</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>カレンダーストアが実行されていません。</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>Horlune にはカレンダーへのフルアクセス権がありません。</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新規イベント</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>カレンダーストアが実行されていません。</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>このカレンダーはもう存在しません。</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>イベントを追加できるカレンダーがありません。</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>カレンダー「%1」は読み取り専用です。</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>カレンダーストアに接続できませんでした。</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>イベントをカレンダーに追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>都市を追加</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>都市を削除</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>選択した都市を削除</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>ドラッグで並べ替えます。名前をクリックすると変更でき、空にすると元の名前に戻ります。</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>最大%Ln都市まで表示できます</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>都市を追加します</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 / %Ln都市</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>選択した都市の勤務時間を設定します</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>勤務時間(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>都市を削除(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>都市を選択</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>スペルを確認するか、別の語句で検索してください。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」に一致する結果はありません</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>都市、国、タイムゾーン（例：%1）</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>都市、国、タイムゾーン（例：%1、%2）</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>都市、国、タイムゾーン（例：%1、%2、%3）</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>GeoNames を検索中…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>カレンダーに追加…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>現在時刻に戻る（%1）</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>表示中の時刻でカレンダーのイベントを作成（%1）</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>時刻を変換…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>ある都市の時刻を入力して他の都市での時刻を表示（%1）</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>次の30分区切りから始まるイベントを作成（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>時刻を変換(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>現在時刻を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>カレンダーに追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>履歴を隠す(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>履歴を表示(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>%1の時刻から変換(&amp;C)</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>名前を変更(&amp;N)…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>元の名前を使用（%1）(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>勤務時間(&amp;W)…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>左へ移動(&amp;L)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>右へ移動(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>%1を削除(&amp;M)</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>都市を追加</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>都市がありません</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>最大%Ln都市を追加して時刻を比べられます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>時計のスタイル</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>Horlune をリセット</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>都市と設定を初期状態に戻し、勤務時間と履歴を消去します。</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>Horlune を初期設定に戻しますか？</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>初期設定に戻す(&amp;R)…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>都市は初期設定の4都市に置き換えられ（付けた名前、勤務時間、勤務日も含みます）、履歴は消去され、外観、時計のスタイル、履歴パネルは初期設定に戻ります。カレンダーに追加済みのイベントには影響しません。</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>パネルに表示(&amp;P)</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>このデスクトップのパネルはアプリのアイコンを表示しません。GNOME では AppIndicator 拡張機能で表示できます。</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>ラベルに表示する都市</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>履歴はありません</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>Horlune で確かめた時刻がここに表示されます。クリックするとすべての時計に表示されます。</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>履歴をすべて削除</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>会議</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>時計に表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>カレンダーに追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>履歴から削除(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>都市を追加</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>アナログ</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>時計のスタイル</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>アナログ時計またはデジタル時計を表示</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>都市を追加</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>時計(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>Horlune に表示できるのは最大%Ln都市です</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>都市を追加します</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>各都市の勤務時間に合わせて予定を立てます</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>履歴を隠す</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>履歴を表示</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>履歴パネルを隠す（%1）</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>履歴パネルを表示（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>時刻を変換(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>Horlune を表示(&amp;H)</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>こちらは %2 %1</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>都市を追加(&amp;A)</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerRow</name>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>a planner row spoken: city, time, weekday, as &quot;Tokyo, 11:00 PM Thursday&quot;</extracomment>
        <translation>%1、%3 %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>活動時間</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>row and shading</comment>
        <extracomment>a planner row spoken, then how its hour is shaded: &quot;Tokyo, 11:00 PM Thursday, night&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerView</name>
    <message>
        <source>Next Overlap</source>
        <translation>次の共通時間帯</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>前日</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>前日（Page Up）</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>翌日</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>翌日（Page Down）</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>全員が同じ時間に勤務している次の日</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>時刻が選択されていません</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>今後1年間、全員が勤務している時間はありません</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>この日は全員が勤務している時間はありません</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>選択中：%2の%1</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>選択中：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>選択した時間を各都市の時刻でコピー（Ctrl+C）</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>選択した時間を、どのカレンダーアプリでも開けるファイルとして保存</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>おすすめの時間：</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>全員が勤務している時間：%1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2、勤務前</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2、勤務後</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2、休日</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2、夜間</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>会議</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>カレンダーファイルとして保存</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>ファイルを保存できませんでした。フォルダーに書き込めるか確認してください。</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>活動時間</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>全員が勤務中</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>カレンダーファイルとして保存(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>都市名を変更</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>この時計に表示する名前を入力してください。空のままにすると「%1」になります。</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>一般(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>都市(&amp;C)</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>現在時刻を表示中</translation>
    </message>
    <message>
        <source>in</source>
        <translation>都市：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>入力した現地時刻の都市</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>1時間戻す</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>時刻を1時間戻す</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>1時間進める</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>時刻を1時間進める</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>何回目か</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>1回目（%1）</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>2回目（%1）</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>%1の勤務時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了：</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>開始と終了は別の時刻にしてください。</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>勤務時間は午前0時を過ぎて翌日にまたがります。</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>勤務日：</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>勤務日を1日以上選んでください。</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>%1にする(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
</TS>
