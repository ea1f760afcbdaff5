<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
</context>
<context>
    <name>CityClock</name>
    <message>
        <source>Entered time</source>
        <comment>the clock of the reference city</comment>
        <translation>الوقت المُدخل</translation>
    </message>
</context>
<context>
    <name>ClockStyle</name>
    <message>
        <source>Digital</source>
        <translation>رقمية</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>تناظرية</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>تخطيط المواعيد</translation>
    </message>
    <message>
        <source>&amp;Digital</source>
        <comment>a menu item</comment>
        <translation>&amp;رقمية</translation>
    </message>
    <message>
        <source>&amp;Planner</source>
        <comment>a menu item</comment>
        <translation>تخطيط ال&amp;مواعيد</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <comment>a menu item</comment>
        <translation>&amp;تناظرية</translation>
    </message>
</context>
<context>
    <name>ClockTexts</name>
    <message>
        <source>Previous day</source>
        <comment>converted: a day before</comment>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Same day</source>
        <comment>converted: on the same day</comment>
        <translation>اليوم نفسه</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Next day</source>
        <comment>converted: a day after</comment>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day and an offset, as &quot;Tomorrow, +9HRS&quot;</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1HRS</source>
        <comment>an offset in whole hours, as +9 or -5</comment>
        <translation>%1&#xa0;س</translation>
    </message>
    <message>
        <source>%1:%2HRS</source>
        <comment>an offset in hours and minutes, as -5:30: %1 the signed hours, %2 the minutes</comment>
        <translation>%1&#xa0;س&#xa0;%2&#xa0;د</translation>
    </message>
    <message numerus="yes">
        <source>+%Ln days</source>
        <comment>days ahead</comment>
        <translation>
            <numerusform>+%Ln يوم</numerusform>
            <numerusform>+يوم واحد</numerusform>
            <numerusform>+يومان</numerusform>
            <numerusform>+%Ln أيام</numerusform>
            <numerusform>+%Ln يومًا</numerusform>
            <numerusform>+%Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>-%Ln days</source>
        <comment>days behind</comment>
        <translation>
            <numerusform>-%Ln يوم</numerusform>
            <numerusform>-يوم واحد</numerusform>
            <numerusform>-يومان</numerusform>
            <numerusform>-%Ln أيام</numerusform>
            <numerusform>-%Ln يومًا</numerusform>
            <numerusform>-%Ln يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDraft</name>
    <message>
        <source>None</source>
        <comment>an alert</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>At time of event</source>
        <comment>an alert</comment>
        <translation>عند بدء الحدث</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <comment>an alert</comment>
        <translation>قبل ٥ دقائق</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <comment>an alert</comment>
        <translation>قبل ١٥ دقيقة</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <comment>an alert</comment>
        <translation>قبل ٣٠ دقيقة</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <comment>an alert</comment>
        <translation>قبل ساعة واحدة</translation>
    </message>
    <message>
        <source>1 day before</source>
        <comment>an alert</comment>
        <translation>قبل يوم واحد</translation>
    </message>
    <message>
        <source>Times in other cities:</source>
        <comment>in an event&apos;s notes</comment>
        <translation>الأوقات في مدن أخرى:</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>, </source>
        <comment>between the parts of a region: Ontario, Canada</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a place and its region: London, Ontario</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>%1 في %2 = %3 هنا</translation>
    </message>
</context>
<context>
    <name>TimeZoneCatalog</name>
    <message>
        <source>Fixed offset · no daylight saving</source>
        <translation>فرق ثابت · بلا توقيت صيفي</translation>
    </message>
    <message>
        <source>Time zone · e.g. %1</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>منطقة زمنية · مثل %1</translation>
    </message>
    <message>
        <source>Time zone</source>
        <extracomment>%1 a city in the zone</extracomment>
        <translation>المنطقة الزمنية</translation>
    </message>
</context>
<context>
    <name>WallClockResolution</name>
    <message>
        <source>%1 doesn&apos;t exist in %2 on %3: clocks spring forward. Showing %4.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Mar 9&quot;), %4 the time shown instead</extracomment>
        <translation>الساعة %1 غير موجودة في %2 يوم %3: تُقدَّم الساعات. يُعرض %4.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2 on %3: clocks fall back.</source>
        <extracomment>%1 a time, %2 a city, %3 a day (as &quot;Nov 2&quot;)</extracomment>
        <translation>الساعة %1 تتكرر مرتين في %2 يوم %3: تُؤخَّر الساعات.</translation>
    </message>
</context>
<context>
    <name>horlune::AddToCalendarView</name>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>The city whose local time the start and end are shown in</source>
        <translation>المدينة التي تُعرض بداية الحدث ونهايته بتوقيتها المحلي</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>يجب أن ينتهي الحدث بعد بدايته.</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>لا توجد تقويمات قابلة للتعديل</translation>
    </message>
    <message>
        <source>Loading Calendars…</source>
        <translation>جارٍ تحميل التقويمات…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>لا يملك Horlune وصولًا كاملًا إلى تقويماتك.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>التنبيه</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>تعذّر الوصول إلى مخزن التقويمات: %1</translation>
    </message>
    <message>
        <source>Added “%1” to %2</source>
        <translation>تمت إضافة «%1» إلى %2</translation>
    </message>
    <message>
        <source>A&amp;llow Calendar Access…</source>
        <translation>ال&amp;سماح بالوصول إلى التقويم…</translation>
    </message>
    <message>
        <source>Open &amp;Privacy Settings…</source>
        <translation>فتح إعدادات ال&amp;خصوصية…</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;حاول مجدّدًا</translation>
    </message>
    <message>
        <source>Add the time in each city to the &amp;notes</source>
        <translation>إضافة الوقت في كل مدينة إلى ال&amp;ملاحظات</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar</source>
        <translation>إ&amp;ضافة إلى التقويم</translation>
    </message>
    <message>
        <source>&amp;Open Calendar</source>
        <translation>ا&amp;فتح التقويم</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;تمّ</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>حُفظ باسم «%1».</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>تعذّر حفظ الملف. تحقّق من إمكانية الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>حفظ كملف تقويم</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>ملفات التقويم (*.ics)</translation>
    </message>
    <message>
        <source>No app could open the event. Save it as a calendar file instead.</source>
        <translation>لم يتمكّن أي تطبيق من فتح الحدث. احفظه كملف تقويم بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>احفظ &amp;كملف تقويم…</translation>
    </message>
    <message>
        <source>Save the event as a file for any calendar program</source>
        <translation>احفظ الحدث كملف يقرؤه أي برنامج تقويم</translation>
    </message>
    <message>
        <source>Open &amp;in Calendar App</source>
        <translation>افتح في تط&amp;بيق التقويم</translation>
    </message>
    <message>
        <source>Open the event in the app that opens calendar files</source>
        <translation>افتح الحدث في التطبيق الذي يفتح ملفات التقويم</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarAccessDialog</name>
    <message>
        <source>Calendar Access</source>
        <translation>الوصول إلى التقويم</translation>
    </message>
    <message>
        <source>Horlune adds only the events you add from it, to the calendar you choose.</source>
        <translation>لا يضيف Horlune إلا الأحداث التي تضيفها منه، وإلى التقويم الذي تختاره.</translation>
    </message>
    <message>
        <source>The calendar store cannot be reached: %1</source>
        <translation>تعذّر الوصول إلى مخزن التقويمات: %1</translation>
    </message>
    <message>
        <source>Allow “Horlune” to add events to your calendars?</source>
        <translation>هل تسمح لـ«Horlune» بإضافة أحداث إلى تقويماتك؟</translation>
    </message>
    <message>
        <source>&amp;Allow “Horlune” to add events to your calendars</source>
        <translation>ال&amp;سماح لـ«Horlune» بإضافة أحداث إلى تقويماتك</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;تمّ</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Allow</source>
        <translation>&amp;لا تسمح</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>ا&amp;سمح</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarService</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>لا يوجد مخزن تقويمات قيد التشغيل.</translation>
    </message>
    <message>
        <source>Horlune doesn&apos;t have full access to your calendars.</source>
        <translation>لا يملك Horlune وصولًا كاملًا إلى تقويماتك.</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>horlune::CalendarStore</name>
    <message>
        <source>No calendar store is running.</source>
        <translation>لا يوجد مخزن تقويمات قيد التشغيل.</translation>
    </message>
    <message>
        <source>The calendar no longer exists.</source>
        <translation>لم يعد التقويم موجودًا.</translation>
    </message>
    <message>
        <source>There is no calendar to add the event to.</source>
        <translation>لا يوجد تقويم لإضافة الحدث إليه.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only.</source>
        <translation>التقويم «%1» للقراءة فقط.</translation>
    </message>
    <message>
        <source>The calendar store could not be reached.</source>
        <translation>تعذّر الوصول إلى مخزن التقويمات.</translation>
    </message>
    <message>
        <source>The event could not be added to the calendar.</source>
        <translation>تعذّرت إضافة الحدث إلى التقويم.</translation>
    </message>
</context>
<context>
    <name>horlune::CitiesSettingsView</name>
    <message>
        <source>Add City</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message>
        <source>Remove City</source>
        <translation>إزالة المدينة</translation>
    </message>
    <message>
        <source>Remove the selected city</source>
        <translation>إزالة المدينة المحددة</translation>
    </message>
    <message>
        <source>Drag to reorder. Click a name to rename it; clear it to use the original name.</source>
        <translation>اسحب لإعادة الترتيب. انقر على اسم لإعادة تسميته، وامسحه لاستخدام الاسم الأصلي.</translation>
    </message>
    <message numerus="yes">
        <source>You can show up to %Ln cities</source>
        <translation>
            <numerusform>لا يمكنك عرض أي مدينة</numerusform>
            <numerusform>يمكنك عرض مدينة واحدة كحد أقصى</numerusform>
            <numerusform>يمكنك عرض مدينتين كحد أقصى</numerusform>
            <numerusform>يمكنك عرض %Ln مدن كحد أقصى</numerusform>
            <numerusform>يمكنك عرض %Ln مدينة كحد أقصى</numerusform>
            <numerusform>يمكنك عرض %Ln مدينة كحد أقصى</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln cities</source>
        <extracomment>%1 the cities shown, %Ln the most there can be</extracomment>
        <translation>
            <numerusform>%1 من %Ln مدينة</numerusform>
            <numerusform>%1 من مدينة واحدة</numerusform>
            <numerusform>%1 من مدينتين</numerusform>
            <numerusform>%1 من %Ln مدن</numerusform>
            <numerusform>%1 من %Ln مدينة</numerusform>
            <numerusform>%1 من %Ln مدينة</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the selected city&apos;s working hours</source>
        <translation>تعيين ساعات العمل للمدينة المحددة</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;ساعات العمل…</translation>
    </message>
    <message>
        <source>&amp;Remove City</source>
        <translation>إ&amp;زالة المدينة</translation>
    </message>
</context>
<context>
    <name>horlune::CityPickerView</name>
    <message>
        <source>Choose a City</source>
        <translation>اختيار مدينة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>تحقق من الإملاء أو جرّب بحثًا آخر.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>لا توجد نتائج لـ«%1»</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1)</source>
        <translation>مدينة أو بلد أو منطقة زمنية (مثل %1)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2)</source>
        <translation>مدينة أو بلد أو منطقة زمنية (مثل %1 أو %2)</translation>
    </message>
    <message>
        <source>City, country, or time zone (e.g. %1, %2, %3)</source>
        <translation>مدينة أو بلد أو منطقة زمنية (مثل %1 أو %2 أو %3)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
</context>
<context>
    <name>horlune::CityResultsModel</name>
    <message>
        <source>Cities</source>
        <translation>المدن</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>المناطق الزمنية</translation>
    </message>
    <message>
        <source>Searching GeoNames…</source>
        <translation>جارٍ البحث في GeoNames…</translation>
    </message>
</context>
<context>
    <name>horlune::CitySettingsRow</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>horlune::ClockActionButtons</name>
    <message>
        <source>Add to Calendar…</source>
        <translation>إضافة إلى التقويم…</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Return to the current time (%1)</source>
        <translation>العودة إلى الوقت الحالي (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event at the time shown (%1)</source>
        <translation>إنشاء حدث في التقويم في الوقت المعروض (%1)</translation>
    </message>
    <message>
        <source>Convert a Time…</source>
        <translation>تحويل وقت…</translation>
    </message>
    <message>
        <source>Enter a time in one city to see it in the others (%1)</source>
        <translation>أدخل وقتًا في مدينة لتراه في المدن الأخرى (%1)</translation>
    </message>
    <message>
        <source>Create a calendar event starting at the next half hour (%1)</source>
        <translation>إنشاء حدث يبدأ عند أول رأس ساعة أو منتصف ساعة قادم (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::ClockCommands</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;تحويل وقت…</translation>
    </message>
    <message>
        <source>&amp;Show Current Time</source>
        <translation>&amp;عرض الوقت الحالي</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>إ&amp;ضافة إلى التقويم…</translation>
    </message>
    <message>
        <source>Hide &amp;Recent</source>
        <translation>إخفاء ال&amp;سجل</translation>
    </message>
    <message>
        <source>Show &amp;Recent</source>
        <translation>إظهار ال&amp;سجل</translation>
    </message>
</context>
<context>
    <name>horlune::ContentView</name>
    <message>
        <source>&amp;Convert Time from %1</source>
        <translation>تحويل ال&amp;وقت من %1</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>إعادة &amp;تسمية…</translation>
    </message>
    <message>
        <source>Use &amp;Original Name (%1)</source>
        <translation>استخدام الاسم الأ&amp;صلي (%1)</translation>
    </message>
    <message>
        <source>&amp;Working Hours…</source>
        <translation>&amp;ساعات العمل…</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>نقل إلى ال&amp;يسار</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل إلى الأ&amp;على</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>نقل إلى الي&amp;مين</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>نقل إلى الأس&amp;فل</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>إ&amp;زالة %1</translation>
    </message>
</context>
<context>
    <name>horlune::EmptyStateView</name>
    <message>
        <source>Add City</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message>
        <source>No Cities</source>
        <translation>لا توجد مدن</translation>
    </message>
    <message numerus="yes">
        <source>Add up to %Ln cities to compare their times.</source>
        <translation>
            <numerusform>أضف مدنًا لمقارنة أوقاتها.</numerusform>
            <numerusform>أضف مدينة واحدة لمقارنة وقتها.</numerusform>
            <numerusform>أضف حتى مدينتين لمقارنة أوقاتهما.</numerusform>
            <numerusform>أضف حتى %Ln مدن لمقارنة أوقاتها.</numerusform>
            <numerusform>أضف حتى %Ln مدينة لمقارنة أوقاتها.</numerusform>
            <numerusform>أضف حتى %Ln مدينة لمقارنة أوقاتها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horlune::GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Clock style</source>
        <translation>نمط الساعة</translation>
    </message>
    <message>
        <source>Reset Horlune</source>
        <translation>تصفير Horlune</translation>
    </message>
    <message>
        <source>Restores the default cities and settings and clears working hours and Recent times.</source>
        <translation>يستعيد المدن والإعدادات الافتراضية ويمسح ساعات العمل والسجل.</translation>
    </message>
    <message>
        <source>Reset Horlune to its defaults?</source>
        <translation>هل تريد إعادة Horlune إلى إعداداته الافتراضية؟</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults…</source>
        <translation>استعادة الإعدادات الا&amp;فتراضية…</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Your cities will be replaced with the default four (including any names, working hours and working days you gave them), Recent times will be cleared, and appearance, clock style and the Recent pane will go back to their defaults. Events already added to Calendar are not affected.</source>
        <translation>ستُستبدل مدنك بالمدن الأربع الافتراضية (بما في ذلك الأسماء وساعات العمل وأيام العمل التي حددتها لها)، وسيُمسح السجل، وسيعود المظهر ونمط الساعة ولوحة السجل إلى إعداداتها الافتراضية. لن تتأثر الأحداث التي أُضيفت إلى التقويم.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;صفّر</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>الإظهار في ال&amp;لوحة</translation>
    </message>
    <message>
        <source>This desktop&apos;s panel does not show items of apps. On GNOME, the AppIndicator extension adds them.</source>
        <translation>لا تعرض لوحة سطح المكتب هذا أيقونات التطبيقات. في GNOME تضيفها إضافة AppIndicator.</translation>
    </message>
    <message>
        <source>Cities in the label</source>
        <translation>المدن في التسمية</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>التشغيل عند &amp;تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>horlune::HistoryView</name>
    <message>
        <source>Recent</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>No Recent Times</source>
        <translation>السجل فارغ</translation>
    </message>
    <message>
        <source>Times you check with Horlune appear here. Click one to show it on every clock.</source>
        <translation>تظهر هنا الأوقات التي تتحقق منها في Horlune. انقر على أحدها لعرضه على كل الساعات.</translation>
    </message>
    <message>
        <source>Remove all recent times</source>
        <translation>إزالة كل الأوقات من السجل</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the title of a copied time as a calendar event</extracomment>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source>&amp;Show on Clocks</source>
        <translation>&amp;عرض على الساعات</translation>
    </message>
    <message>
        <source>&amp;Add to Calendar…</source>
        <translation>إ&amp;ضافة إلى التقويم…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent</source>
        <translation>إ&amp;زالة من السجل</translation>
    </message>
</context>
<context>
    <name>horlune::KRunnerAdaptor</name>
    <message>
        <source>Add City</source>
        <translation>إضافة مدينة</translation>
    </message>
</context>
<context>
    <name>horlune::MainWindow</name>
    <message>
        <source>Analog</source>
        <translation>تناظرية</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>رقمية</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>نمط الساعة</translation>
    </message>
    <message>
        <source>Show analog or digital clocks</source>
        <translation>عرض ساعات تناظرية أو رقمية</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;ساعة</translation>
    </message>
    <message numerus="yes">
        <source>Horlune shows up to %Ln cities</source>
        <translation>
            <numerusform>لا يعرض Horlune أي مدينة</numerusform>
            <numerusform>يعرض Horlune مدينة واحدة كحد أقصى</numerusform>
            <numerusform>يعرض Horlune مدينتين كحد أقصى</numerusform>
            <numerusform>يعرض Horlune حتى %Ln مدن</numerusform>
            <numerusform>يعرض Horlune حتى %Ln مدينة</numerusform>
            <numerusform>يعرض Horlune حتى %Ln مدينة</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a city</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>تخطيط المواعيد</translation>
    </message>
    <message>
        <source>Plan across the cities&apos; working hours</source>
        <translation>التخطيط وفق ساعات العمل في المدن</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>الإ&amp;عدادات…</translation>
    </message>
    <message>
        <source>Hide Recent</source>
        <translation>إخفاء السجل</translation>
    </message>
    <message>
        <source>Show Recent</source>
        <translation>إظهار السجل</translation>
    </message>
    <message>
        <source>Hide the Recent pane (%1)</source>
        <translation>إخفاء لوحة السجل (%1)</translation>
    </message>
    <message>
        <source>Show the Recent pane (%1)</source>
        <translation>إظهار لوحة السجل (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::PanelMenu</name>
    <message>
        <source>&amp;Convert a Time…</source>
        <translation>&amp;تحويل وقت…</translation>
    </message>
    <message>
        <source>&amp;Show Horlune</source>
        <translation>إ&amp;ظهار Horlune</translation>
    </message>
    <message>
        <source>S&amp;ettings…</source>
        <translation>الإ&amp;عدادات…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>horlune::PlaceTimeView</name>
    <message>
        <source>%1, %2 here</source>
        <extracomment>the converted time where the user is: &quot;8:30 PM, Wed, Dec 17 here&quot;</extracomment>
        <translation>%1، %2 هنا</translation>
    </message>
    <message>
        <source>&amp;Add City</source>
        <translation>إ&amp;ضافة مدينة</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerRow</name>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>a planner row spoken: city, time, weekday, as &quot;Tokyo, 11:00 PM Thursday&quot;</extracomment>
        <translation>%1، %3 %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>ساعات اليقظة</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>row and shading</comment>
        <extracomment>a planner row spoken, then how its hour is shaded: &quot;Tokyo, 11:00 PM Thursday, night&quot;</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>horlune::PlannerView</name>
    <message>
        <source>Next Overlap</source>
        <translation>وقت العمل المشترك التالي</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>تخطيط المواعيد</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>The day before (Page Up)</source>
        <translation>اليوم السابق (Page Up)</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>The day after (Page Down)</source>
        <translation>اليوم التالي (Page Down)</translation>
    </message>
    <message>
        <source>The next day when everyone is working at the same hour</source>
        <translation>اليوم التالي الذي يعمل فيه الجميع في الساعة نفسها</translation>
    </message>
    <message>
        <source>No time selected</source>
        <translation>لم يُحدَّد أي وقت</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>a day of the reference city, as &quot;Monday, June 16, 2025 in New York&quot;</extracomment>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>No hour when everyone is working in the next year</source>
        <translation>لا توجد ساعة يعمل فيها الجميع خلال السنة القادمة</translation>
    </message>
    <message>
        <source>No hour when everyone is working on this day</source>
        <translation>لا توجد ساعة يعمل فيها الجميع في هذا اليوم</translation>
    </message>
    <message>
        <source>Selected %1 in %2</source>
        <extracomment>the selected span of hours, as &quot;Selected Wednesday, June 11, 10:00 – 11:00 AM in New York&quot;</extracomment>
        <translation>المحدد: %1 في %2</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>المحدد: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy the selected time in every city (Ctrl+C)</source>
        <translation>نسخ الوقت المحدد في كل مدينة (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the selected time as a file for any calendar program</source>
        <translation>حفظ الوقت المحدد كملف يفتحه أي برنامج تقويم</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>أفضل الأوقات:</translation>
    </message>
    <message>
        <source>%1 when everyone is working</source>
        <extracomment>%1 is a length of time in words, as &quot;1 hour, 30 minutes&quot;</extracomment>
        <translation>وقت عمل مشترك: %1</translation>
    </message>
    <message>
        <source>%1 %2, before work</source>
        <extracomment>who is not at work in a suggested time, as &quot;Tokyo 7:00 AM, before work&quot;</extracomment>
        <translation>%1 %2، قبل العمل</translation>
    </message>
    <message>
        <source>%1 %2, after work</source>
        <translation>%1 %2، بعد العمل</translation>
    </message>
    <message>
        <source>%1 %2, day off</source>
        <translation>%1 %2، يوم عطلة</translation>
    </message>
    <message>
        <source>%1 %2, at night</source>
        <translation>%1 %2، ليلًا</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a suggested time and who is outside working hours then, as &quot;7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Meeting</source>
        <extracomment>the suggested name of a saved calendar file</extracomment>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source>Save as Calendar File</source>
        <translation>حفظ كملف تقويم</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>ملفات التقويم (*.ics)</translation>
    </message>
    <message>
        <source>The file could not be saved. Check that the folder can be written to.</source>
        <translation>تعذّر حفظ الملف. تحقّق من إمكانية الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>ساعات اليقظة</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>الليل</translation>
    </message>
    <message>
        <source>Everyone working</source>
        <translation>الجميع يعملون</translation>
    </message>
    <message>
        <source>&amp;Save as Calendar File…</source>
        <translation>&amp;حفظ كملف تقويم…</translation>
    </message>
</context>
<context>
    <name>horlune::RenameCityDialog</name>
    <message>
        <source>Rename City</source>
        <translation>إعادة تسمية المدينة</translation>
    </message>
    <message>
        <source>Choose the name shown on this clock. Leave it empty to use “%1”.</source>
        <translation>اختر الاسم المعروض على هذه الساعة. اتركه فارغًا لاستخدام «%1».</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أ&amp;عِد التسمية</translation>
    </message>
</context>
<context>
    <name>horlune::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;عام</translation>
    </message>
    <message>
        <source>&amp;Cities</source>
        <translation>ال&amp;مدن</translation>
    </message>
</context>
<context>
    <name>horlune::TimeConverterBar</name>
    <message>
        <source>Showing the current time</source>
        <translation>يُعرض الوقت الحالي</translation>
    </message>
    <message>
        <source>in</source>
        <translation>في</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>The city whose local time you entered</source>
        <translation>المدينة التي أدخلت وقتها المحلي</translation>
    </message>
    <message>
        <source>Hour Earlier</source>
        <translation>ساعة سابقة</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>ساعة واحدة إلى الوراء</translation>
    </message>
    <message>
        <source>Hour Later</source>
        <translation>ساعة لاحقة</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>ساعة واحدة إلى الأمام</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>المرة</translation>
    </message>
    <message>
        <source>First (%1)</source>
        <translation>الأولى (%1)</translation>
    </message>
    <message>
        <source>Second (%1)</source>
        <translation>الثانية (%1)</translation>
    </message>
</context>
<context>
    <name>horlune::WorkingHoursDialog</name>
    <message>
        <source>Working Hours</source>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <source>Working Hours in %1</source>
        <translation>ساعات العمل في %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>النهاية:</translation>
    </message>
    <message>
        <source>The start and the end must differ.</source>
        <translation>يجب أن تختلف البداية عن النهاية.</translation>
    </message>
    <message>
        <source>The hours run past midnight into the next day.</source>
        <translation>تمتد الساعات بعد منتصف الليل إلى اليوم التالي.</translation>
    </message>
    <message>
        <source>Working days:</source>
        <translation>أيام العمل:</translation>
    </message>
    <message>
        <source>Choose at least one working day.</source>
        <translation>اختر يوم عمل واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <comment>the usual working hours, as 9 AM – 5 PM</comment>
        <translation>ا&amp;ستخدم %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
</context>
</TS>
