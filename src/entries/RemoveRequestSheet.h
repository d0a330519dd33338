#pragma once

// The question before a game leaves the list: names the game by its title and hands back the
// answer of this one opening. OK (Return) confirms; Cancel, Esc and the close button do not.
// Opening it changes nothing.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace entries {

class RemoveRequestSheet : public QDialog
{
    Q_OBJECT

public:
    // Asks about the game in `slot`, whose title is read when the sheet is made.
    explicit RemoveRequestSheet(qint64 slot, QWidget *parent = nullptr);

    qint64 slot() const { return m_slot; }
    void retranslate();
    void done(int result) override;

Q_SIGNALS:
    // OK was pressed: the game in `slot` is to be removed.
    void removalConfirmed(qint64 slot);

protected:
    void changeEvent(QEvent *event) override;

private:
    qint64 m_slot;
    QString m_title;
    QStringList m_keyMaps; // the key maps its removal deletes
    bool m_answered = false;
    QLabel *m_heading = nullptr;
    QLabel *m_question = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace entries
