/*
 * Supplies the fixed lookup from a zone abbreviation to a time zone identifier. The result is a
 * zone with its own clock changes, not a fixed offset, so the standard and summer forms of one
 * region lead to the same place: EST and EDT both give America/New_York. Looking up an
 * abbreviation therefore says where the clock is, not which of the two times is in force there.
 * The table is shared by its callers and cannot be changed through the reference they receive.
 */
#include "AbbreviationTable.h"

namespace horlune {

// Where an abbreviation is shared, the zone most English texts mean by it wins: CST is
// North American Central time (China is found by "China Standard Time" and Asia/Shanghai),
// IST is India, AST is Atlantic, BST is British Summer Time.
const std::map<QString, QString>& AbbreviationTable::entries() {
    // The table is built at the first call and then stays for the rest of the program, so the
    // returned reference remains valid, and C++ makes that first construction happen once even if
    // several threads arrive together. Keys are compared exactly: "est" does not match "EST", so a
    // caller must bring its text to upper case first. A key holds one zone, so adding a second
    // line for a shared abbreviation would not offer both; one would be dropped without an error.
    // The groups below only help the reader, since iteration follows the sorted keys.
    static const std::map<QString, QString> table = {
        // North America
        {QStringLiteral("EST"), QStringLiteral("America/New_York")},
        {QStringLiteral("EDT"), QStringLiteral("America/New_York")},
        {QStringLiteral("CST"), QStringLiteral("America/Chicago")},
        {QStringLiteral("CDT"), QStringLiteral("America/Chicago")},
        {QStringLiteral("MST"), QStringLiteral("America/Denver")},
        {QStringLiteral("MDT"), QStringLiteral("America/Denver")},
        {QStringLiteral("PST"), QStringLiteral("America/Los_Angeles")},
        {QStringLiteral("PDT"), QStringLiteral("America/Los_Angeles")},
        {QStringLiteral("AKST"), QStringLiteral("America/Anchorage")},
        {QStringLiteral("AKDT"), QStringLiteral("America/Anchorage")},
        {QStringLiteral("HST"), QStringLiteral("Pacific/Honolulu")},
        {QStringLiteral("NST"), QStringLiteral("America/St_Johns")},
        {QStringLiteral("NDT"), QStringLiteral("America/St_Johns")},
        {QStringLiteral("AST"), QStringLiteral("America/Halifax")},
        {QStringLiteral("ADT"), QStringLiteral("America/Halifax")},
        // Universal
        {QStringLiteral("UTC"), QStringLiteral("UTC")},
        {QStringLiteral("GMT"), QStringLiteral("GMT")},
        // Europe
        {QStringLiteral("BST"), QStringLiteral("Europe/London")},
        {QStringLiteral("WET"), QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("WEST"), QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("CET"), QStringLiteral("Europe/Paris")},
        {QStringLiteral("CEST"), QStringLiteral("Europe/Paris")},
        {QStringLiteral("EET"), QStringLiteral("Europe/Athens")},
        {QStringLiteral("EEST"), QStringLiteral("Europe/Athens")},
        {QStringLiteral("MSK"), QStringLiteral("Europe/Moscow")},
        // Africa
        {QStringLiteral("WAT"), QStringLiteral("Africa/Lagos")},
        {QStringLiteral("CAT"), QStringLiteral("Africa/Maputo")},
        {QStringLiteral("EAT"), QStringLiteral("Africa/Nairobi")},
        {QStringLiteral("SAST"), QStringLiteral("Africa/Johannesburg")},
        // Asia
        {QStringLiteral("GST"), QStringLiteral("Asia/Dubai")},
        {QStringLiteral("IRST"), QStringLiteral("Asia/Tehran")},
        {QStringLiteral("AFT"), QStringLiteral("Asia/Kabul")},
        {QStringLiteral("PKT"), QStringLiteral("Asia/Karachi")},
        {QStringLiteral("IST"), QStringLiteral("Asia/Kolkata")},
        {QStringLiteral("NPT"), QStringLiteral("Asia/Kathmandu")},
        {QStringLiteral("ICT"), QStringLiteral("Asia/Bangkok")},
        {QStringLiteral("WIB"), QStringLiteral("Asia/Jakarta")},
        {QStringLiteral("WITA"), QStringLiteral("Asia/Makassar")},
        {QStringLiteral("WIT"), QStringLiteral("Asia/Jayapura")},
        {QStringLiteral("SGT"), QStringLiteral("Asia/Singapore")},
        {QStringLiteral("MYT"), QStringLiteral("Asia/Kuala_Lumpur")},
        {QStringLiteral("PHT"), QStringLiteral("Asia/Manila")},
        {QStringLiteral("HKT"), QStringLiteral("Asia/Hong_Kong")},
        {QStringLiteral("JST"), QStringLiteral("Asia/Tokyo")},
        {QStringLiteral("KST"), QStringLiteral("Asia/Seoul")},
        // Oceania
        {QStringLiteral("AWST"), QStringLiteral("Australia/Perth")},
        {QStringLiteral("ACST"), QStringLiteral("Australia/Adelaide")},
        {QStringLiteral("ACDT"), QStringLiteral("Australia/Adelaide")},
        {QStringLiteral("AEST"), QStringLiteral("Australia/Sydney")},
        {QStringLiteral("AEDT"), QStringLiteral("Australia/Sydney")},
        {QStringLiteral("NZST"), QStringLiteral("Pacific/Auckland")},
        {QStringLiteral("NZDT"), QStringLiteral("Pacific/Auckland")},
        // South America
        {QStringLiteral("BRT"), QStringLiteral("America/Sao_Paulo")},
        {QStringLiteral("ART"), QStringLiteral("America/Argentina/Buenos_Aires")},
        {QStringLiteral("CLT"), QStringLiteral("America/Santiago")},
        {QStringLiteral("CLST"), QStringLiteral("America/Santiago")},
        {QStringLiteral("COT"), QStringLiteral("America/Bogota")},
        {QStringLiteral("PET"), QStringLiteral("America/Lima")},
        {QStringLiteral("VET"), QStringLiteral("America/Caracas")},
        {QStringLiteral("UYT"), QStringLiteral("America/Montevideo")},
        {QStringLiteral("BOT"), QStringLiteral("America/La_Paz")},
    };
    // Going from zone to abbreviation is not unique, as Europe/Paris stands under both CET and
    // CEST. A summer form also finds its zone in winter: CEST in January leads to Paris, whose
    // clocks are then at UTC+1, not UTC+2. An abbreviation that is not listed has no entry, so
    // callers need find() and a check against end().
    return table;
}

}  // namespace horlune
