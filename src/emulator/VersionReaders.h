#pragma once

// Version checks of the emulators that come as application bundles besides plain DOSBox: the two
// DOSBox wrappers, DOSBox Staging, DOSBoxLOVE and DOSBox-X. Each reads its bundle's Info.plist (on
// Linux the version answer of the executable) and then keeps or forgets its variant. With the
// Option key held a check reads nothing and changes nothing.

namespace emulator {

// The wrapper applications, whose emulator is the DOSBox bundle in "Contents/Resources/Files":
// "DOSBoxWrapper" for 0.74 SVN, "AppleScriptWrapper" for 0.74.1.
void checkDosboxWrapper();
// DOSBox Staging at App.PathToStaging: version 0.75 and later.
void checkStaging();
// DOSBoxLOVE at App.PathToDbLv.
void checkDosboxLove();
// DOSBox-X as an application bundle at App.PathToDbx.
void checkDosboxXBundle();

// The menus after a DOSBox was chosen: titles fitted to the screen, and the text of the item that
// runs plain DOSBox.
void updateRunPlainDosboxItem();

} // namespace emulator
