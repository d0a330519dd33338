#pragma once

// How one image drive of a game is handed to DOSBox: with a file system or none, and for a floppy
// or hard disk without one, the BIOS drive number in place of the letter. It edits a working copy;
// OK hands it back, reset puts the working copy back to the first rows.

#include "images/ImageFileSystemRules.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace images {

// While an image dialog is open the Edit menu's "set to default" item carries its reset text (the
// dialog, a DefaultsTarget, takes the reset itself); closing gives the item back as it was.
void takeEditMenuReset(QDialog *dialog, const QString &text);
// Gives a dialog with wrapped texts the height they need at its width.
void fitToTexts(QWidget *dialog);

class ImageFileSystemDialog : public ui::ValueDialog<FileSystemChoice>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    ImageFileSystemDialog(int drive, const FileSystemChoice &stored, QWidget *parent = nullptr);

    int drive() const { return m_drive; }
    // Back to the first rows; nothing is stored.
    void resetValues();
    void retranslate();

    // Opens over `parent` on drive `drive` of the game in `slot`; OK stores there.
    static ImageFileSystemDialog *openFor(QWidget *parent, qint64 slot, int drive);

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const images::FileSystemChoice &choice);

protected:
    void showValue(const FileSystemChoice &value) override;
    void readValue(FileSystemChoice &value) const override;
    void emitChosen(const FileSystemChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showDriveNumber();

    int m_drive;
    QLabel *m_fileSystemLabel;
    QComboBox *m_fileSystem;
    QLabel *m_driveNumberLabel;
    QComboBox *m_driveNumber;
    QLabel *m_explanation;
    QLabel *m_sessionNote;
    QPushButton *m_reset;
};

} // namespace images
