#pragma once

// The Toolbox About sheet: what the Toolbox folder can hold and which of the entries' files the
// user's copy has, the drive letter of the Toolbox for all games, and the text size of the
// description. The letter is a working copy handed back on OK; Esc and the close button are
// Cancel. The text size is the shared text-window size (App.ShTSize[2]) and changes at once, as
// in the other text windows.

#include "ui/ValueDialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace ui {
class TextSizeControl;
}

namespace toolbox {

class ToolboxAboutSheet : public ui::ValueDialog<QString>
{
    Q_OBJECT

public:
    // Opens with the stored letter `storedLetter` ("T:" or "Y:"; anything else shows "T:").
    explicit ToolboxAboutSheet(const QString &storedLetter, QWidget *parent = nullptr);

    QPlainTextEdit *description() const { return m_text; }
    void retranslate();

Q_SIGNALS:
    void chosen(const QString &letter);

protected:
    void showValue(const QString &value) override;
    void readValue(QString &value) const override;
    void emitChosen(const QString &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void applyTextSize(qint64 points);

    QLabel *m_title;
    QPlainTextEdit *m_text;
    ui::TextSizeControl *m_size;
    QLabel *m_before;
    QComboBox *m_letter;
    QLabel *m_after;
};

} // namespace toolbox
