#pragma once

// The key mapper of a game: whether the emulator starts in its key mapper, the folder of the
// game's key-mapper file (its profile folder in the program's Configurations folder, or a folder
// of the user's own) and the file's name. Works on a copy; OK hands it back.

#include "core/EmulatorFacts.h"
#include "ui/ValueDialog.h"

struct GameSlot;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace settings {

struct KeyMapperChoice
{
    bool startMapper = false;
    // The folder as stored ("~/..." inside the home folder); empty for none.
    QString folder;
    // A plain file name; empty for the emulator's default name.
    QString fileName;

    bool operator==(const KeyMapperChoice &) const = default;
};

class KeyMapperSheet : public ui::ValueDialog<KeyMapperChoice>
{
    Q_OBJECT

public:
    // `fileName` is the key-mapper file name in use (App.MapperfileNameStr), `defaultName` the
    // emulator's own.
    KeyMapperSheet(const GameSlot &game, const QString &fileName, const QString &defaultName,
                   QWidget *parent = nullptr);

    // Opens the sheet over `over` on the game in `slot`; OK stores the game's two values and the
    // file name in use.
    static KeyMapperSheet *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    // The Edit menu's resets: "Set values to default" leaves the key mapper off at the start;
    // "Reset path to keymapper file" drops the folder of the game's own. Nothing is stored.
    void resetToDefaults();
    void removePath();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::KeyMapperChoice &value);

protected:
    void showValue(const KeyMapperChoice &value) override;
    void readValue(KeyMapperChoice &value) const override;
    void emitChosen(const KeyMapperChoice &value) override { Q_EMIT chosen(value); }

private:
    void chooseFolder();
    void openFolder();
    void updateButtons();

    QString m_gameTitle;
    QString m_defaultFolder;
    // The folder OK stores.
    QString m_folder;
    QLabel *m_heading;
    QGroupBox *m_group;
    QRadioButton *m_defaultRadio;
    QRadioButton *m_ownRadio;
    QLineEdit *m_ownFolder;
    QPushButton *m_browse;
    QPushButton *m_open;
    QLabel *m_explanation;
    QCheckBox *m_start;
    QLabel *m_nameCaption;
    QLineEdit *m_name;
    QLabel *m_nameProblem;
};

} // namespace settings
