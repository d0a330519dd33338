#pragma once

// The Toolbox windows as the menus and the start-up open them: each entry function captures what
// its window is about when it opens it and stores the answer on OK only.

class QWidget;

namespace toolbox {

class ToolboxAboutSheet;
class ToolboxDriveDialog;

// The Drives menu's "Toolbox drive settings…" for the selected game: its slot is captured now,
// and OK writes that slot's flag through editSlot. The box is offered while the Toolbox copy is
// there as the data folder holds it now (looked for again, toolboxChanged when that changed).
ToolboxDriveDialog *openToolboxDriveDialog(QWidget *window);

// The Help menu's Toolbox item. OK stores the letter and moves the ULTRADIR of every game whose
// GUS files lie on the Toolbox drive to it, marking the games it changed.
ToolboxAboutSheet *openToolboxAboutSheet(QWidget *window);

// At start-up: when the copy's DB-INFO.BAT differs from the shipped one and the user has not
// declined this version, asks (with "don't ask again") whether to replace it. A failed
// replacement is reported; the old program stays.
void askInformationProgramUpdate(QWidget *window);

} // namespace toolbox
