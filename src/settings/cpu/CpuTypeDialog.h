#pragma once

// The CPU type options of a game: the page of the family chosen on the CPU page, with the types of
// that family the emulator takes, and the Weitek coprocessor where the emulator has one. It edits
// a copy and hands it back on OK, each part marked when the user changed it, so that OK keeps a
// type of another emulator the dialog shows as its nearest one.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/cpu/CpuTypeOffer.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace settings {

struct CpuTypeChoice
{
    QString type;
    bool weitek = false;
    bool typeEdited = false;
    bool weitekEdited = false;

    bool operator==(const CpuTypeChoice &) const = default;
};

class CpuTypeDialog : public ui::ValueDialog<CpuTypeChoice>
{
    Q_OBJECT

public:
    // Opens on the stored type and Weitek switch of a game, as the emulator `facts` describe
    // takes them.
    CpuTypeDialog(const QString &storedType, bool storedWeitek, const EmulatorFacts &facts,
                  QWidget *parent = nullptr);

    // The page shown: 0 none ("auto"), 1 the 386, 2 the 486, 3 the Pentium types.
    int page() const;
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::CpuTypeChoice &value);

protected:
    void showValue(const CpuTypeChoice &value) override;
    void readValue(CpuTypeChoice &value) const override;
    void emitChosen(const CpuTypeChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    // The four pages, each with its column, then their controls, laid out on them.
    void makePages(std::array<QWidget *, 4> &pages, std::array<QVBoxLayout *, 4> &layouts);
    void makeControls(const std::array<QWidget *, 4> &pages);
    void layOutPages(const std::array<QWidget *, 4> &pages,
                     const std::array<QVBoxLayout *, 4> &layouts);
    // Greys, hides or explains the types and switches the emulator does not offer.
    void showWhatIsOffered();
    void connectControls();
    void chooseType(const QString &type);
    void chooseWeitek(bool on);

    EmulatorFacts m_facts;
    CpuTypeOffer m_offer;
    CpuTypeChoice m_working;
    QLabel *m_heading;
    QStackedWidget *m_pages;
    std::array<QLabel *, 7> m_subtexts {};
    std::array<QRadioButton *, 3> m_radios386 {};
    std::array<QRadioButton *, 3> m_radios486 {};
    std::array<QCheckBox *, 2> m_slowMarks {}; // "486 slow" and "Pentium slow"
    std::array<QLabel *, 2> m_onlySlow {}; // why they cannot be changed
    QLabel *m_not386 = nullptr; // why a 386 type is grey
    std::array<QCheckBox *, 2> m_weitek {}; // on the 486 and the 386 page
    QComboBox *m_pentium;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::CpuTypeChoice)
