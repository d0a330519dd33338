// The translation unit that owns the test programs' precompiled header (Qt's test and widget
// headers); every test program reuses it instead of parsing those headers again.
