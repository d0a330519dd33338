#pragma once

// The program an included game or a Toolbox program starts: chosen from the DOS programs of its
// folder, with its readmes and its start parameters at hand. OK stores the program and nothing
// else.

#include <functional>

#include <QTime>

#include "ui/ValueDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ui {
class LookedAgainLine;
} // namespace ui

namespace gamefiles {

class ToolboxEntrySheet : public ui::ValueDialog<QString>
{
    Q_OBJECT

public:
    // `fixedProgram`: the entry's program is part of it and cannot be changed (the popup and the
    // reload button stay disabled).
    ToolboxEntrySheet(qint64 slot, bool fixedProgram, QWidget *parent = nullptr);

    // Opens the sheet over `over` for the entry in `slot`; OK stores its program there. Entries
    // whose program is their own (by title) open with the program fixed.
    static ToolboxEntrySheet *openFor(QWidget *over, qint64 slot);

    // The folder the programs and readmes are listed from (full path).
    QString folder() const { return m_folder; }

    // The buttons' work, reachable from tests. reload() lists the folder's files afresh;
    // lookAgain(), the reload button's, does so and tells what it found.
    void reload();
    void lookAgain();
    void viewReadme();
    void editParameters();

    void retranslate();
    // The clock the look-again line takes its time from (ui::LookedAgainLine).
    void setClockForTesting(std::function<QTime()> clock);

Q_SIGNALS:
    void chosen(const QString &program);

protected:
    void showValue(const QString &program) override;
    void readValue(QString &program) const override;
    void emitChosen(const QString &program) override { Q_EMIT chosen(program); }
    void changeEvent(QEvent *event) override;

private:
    qint64 m_slot;
    bool m_fixedProgram;
    QString m_folder;
    QString m_program;
    std::array<QLabel *, 3> m_labels {};
    QComboBox *m_programs;
    QToolButton *m_reload;
    QComboBox *m_readmes;
    QPushButton *m_viewReadme;
    QPushButton *m_parameters;
    // The programs and readmes the lists leave out since their names are not UTF-8, and the line
    // telling them.
    QStringList m_notListed;
    QLabel *m_notListedLine;
    ui::LookedAgainLine *m_lookedAgain;
};

} // namespace gamefiles
