#include "OwnPlaceNames.h"

namespace horlune {

using namespace Qt::Literals::StringLiterals;

// Canada Post's province and territory symbols and Australia Post's state abbreviations, for
// the gazetteer's numbered states (US states need none: the gazetteer codes them by post).
const QList<OwnPlaceNames::StateCode>& OwnPlaceNames::stateCodes() {
    static const QList<StateCode> codes = {
        {u"CA"_s, u"01"_s, u"AB"_s},  {u"CA"_s, u"02"_s, u"BC"_s},  {u"CA"_s, u"03"_s, u"MB"_s},
        {u"CA"_s, u"04"_s, u"NB"_s},  {u"CA"_s, u"05"_s, u"NL"_s},  {u"CA"_s, u"07"_s, u"NS"_s},
        {u"CA"_s, u"08"_s, u"ON"_s},  {u"CA"_s, u"09"_s, u"PE"_s},  {u"CA"_s, u"09"_s, u"PEI"_s},
        {u"CA"_s, u"10"_s, u"QC"_s},  {u"CA"_s, u"11"_s, u"SK"_s},  {u"CA"_s, u"12"_s, u"YT"_s},
        {u"CA"_s, u"13"_s, u"NT"_s},  {u"CA"_s, u"14"_s, u"NU"_s},  {u"AU"_s, u"01"_s, u"ACT"_s},
        {u"AU"_s, u"02"_s, u"NSW"_s}, {u"AU"_s, u"03"_s, u"NT"_s},  {u"AU"_s, u"04"_s, u"QLD"_s},
        {u"AU"_s, u"05"_s, u"SA"_s},  {u"AU"_s, u"06"_s, u"TAS"_s}, {u"AU"_s, u"07"_s, u"VIC"_s},
        {u"AU"_s, u"08"_s, u"WA"_s},
    };
    return codes;
}

// ISO 3166 reserves UK for the United Kingdom; people write it more than GB.
const QList<OwnPlaceNames::CountryAlias>& OwnPlaceNames::countryAliases() {
    static const QList<CountryAlias> aliases = {{u"GB"_s, u"UK"_s}};
    return aliases;
}

// Short and former names in everyday English use that no catalog of the gazetteer or ICU
// holds, by the GeoNames id of the place they name; each as the English Wikipedia article on
// the city gives it among its nicknames or former names.
const QList<OwnPlaceNames::PlaceAlias>& OwnPlaceNames::placeAliases() {
    static const QList<PlaceAlias> aliases = {
        {u"5128581"_s, u"NYC"_s},        {u"5368361"_s, u"LA"_s},       {u"5391959"_s, u"SF"_s},
        {u"5391959"_s, u"San Fran"_s},   {u"4140963"_s, u"DC"_s},       {u"4140963"_s, u"Washington DC"_s},
        {u"1566083"_s, u"Saigon"_s},     {u"498817"_s, u"Leningrad"_s}, {u"4560349"_s, u"Philly"_s},
        {u"5506956"_s, u"Vegas"_s},      {u"1735161"_s, u"KL"_s},       {u"3451190"_s, u"Rio"_s},
        {u"3530597"_s, u"CDMX"_s},       {u"4335045"_s, u"NOLA"_s},     {u"745044"_s, u"Constantinople"_s},
        {u"4171563"_s, u"St. Pete"_s},   {u"1566083"_s, u"HCMC"_s},     {u"993800"_s, u"Joburg"_s},
        {u"993800"_s, u"Jozi"_s},        {u"2655603"_s, u"Brum"_s},     {u"3435910"_s, u"BsAs"_s},
        {u"1270642"_s, u"Gurugram"_s},   {u"1526273"_s, u"Astana"_s},   {u"472757"_s, u"Stalingrad"_s},
        {u"1486209"_s, u"Sverdlovsk"_s}, {u"702550"_s, u"Lemberg"_s},   {u"2314302"_s, u"Léopoldville"_s},
    };
    return aliases;
}

}  // namespace horlune
