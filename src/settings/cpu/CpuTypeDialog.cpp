/*
 * Lets the user choose the emulated CPU type within one processor family, and the Weitek switch
 * with it. The constructor works out once what the emulator offers, builds four stacked pages (a
 * note, 386, 486, Pentium) and opens the one that fits the stored type; the user picks among the
 * types on that page. A click does not edit a value in place: it copies m_working, changes one
 * part, marks that part as edited and passes the copy to setValue(). showValue() brings the
 * controls in line with a value and keeps it as m_working, which readValue() returns.
 */
#include "settings/cpu/CpuTypeDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "settings/cpu/CpuTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

// Makes one of the numbered text labels, whose text retranslate() fills in later. Label 6 is the
// caption in front of the Pentium list and stays upright; the others are notes in italics.
QLabel *subtext(int index, QWidget *parent)
{
    auto *label = new ui::MeasuredLabel(parent);
    label->setObjectName(QStringLiteral("CpuSubtext") + QString::number(index));
    label->setWordWrap(true);
    if (index != 6) {
        QFont font = label->font();
        font.setItalic(true);
        label->setFont(font);
    }
    return label;
}

// Takes the text by value because QString::replace() works in place. "#CPU slow" with the family
// "486" gives "486 slow"; a text without the mark comes back unchanged.
QString familyCaption(QString text, const QString &family)
{
    return text.replace(QLatin1String("#CPU"), family);
}

} // namespace

// The order of the steps matters: the controls need their pages as parents, the layouts need the
// controls, and the value is set last, when everything that shows it exists. m_offer is computed
// from the facts before any control is built, since the length of the Pentium list depends on it.
CpuTypeDialog::CpuTypeDialog(const QString &storedType, bool storedWeitek,
                             const EmulatorFacts &facts, QWidget *parent)
    : ui::ValueDialog<CpuTypeChoice>(parent)
    , m_facts(facts)
    , m_offer(cpuTypeOffer(facts))
    , m_heading(new ui::MeasuredLabel(this))
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("CpuTypeWndw"));
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("KbdBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("KbdBtn1"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    std::array<QWidget *, 4> pages {};
    std::array<QVBoxLayout *, 4> layouts {};
    makePages(pages, layouts);
    makeControls(pages);
    layOutPages(pages, layouts);
    contentLayout()->addWidget(m_heading);
    contentLayout()->addWidget(m_pages);
    showWhatIsOffered();
    connectControls();

    retranslate();
    // The type the emulator is given: a type it does not offer shows as its family's member.
    const QString shown
        = m_offer.supported ? core::offeredCpuType(facts, storedType) : QStringLiteral("auto");
    // The page is picked here and no click changes it, so the choice stays within one family.
    // Without support for CPU types, page 0 with its note is shown.
    m_pages->setCurrentIndex(m_offer.supported ? cpuTypePage(shown) : 0);
    // Both edited flags start as false. If the stored type was replaced by an offered one, the
    // value therefore differs from the stored type without counting as the user's edit.
    setValue({shown, storedWeitek, false, false});
}

// Pages are added in array order, so a page's index in the stack equals its index in the array.
// cpuTypePage() is used as such an index.
void CpuTypeDialog::makePages(std::array<QWidget *, 4> &pages,
                              std::array<QVBoxLayout *, 4> &layouts)
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget(m_pages);
        pages[i]->setObjectName(QStringLiteral("CpuTypePage") + QString::number(i));
        layouts[i] = new QVBoxLayout(pages[i]);
        layouts[i]->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(pages[i]);
    }
}

// The notes start out as children of the dialog and move to their pages when these are laid out.
// The other controls get their page as parent at once.
void CpuTypeDialog::makeControls(const std::array<QWidget *, 4> &pages)
{
    for (int i = 0; i < int(m_subtexts.size()); ++i)
        m_subtexts[std::size_t(i)] = subtext(i, this);
    // Index i means the same type here, in types386() and types486(), and in the captions of
    // retranslate(): 0 plain, 1 prefetch, 2 slow.
    for (std::size_t i = 0; i < 3; ++i) {
        m_radios386[i] = new QRadioButton(pages[1]);
        m_radios386[i]->setObjectName(QStringLiteral("Cpu386Radio") + QString::number(i));
        m_radios486[i] = new QRadioButton(pages[2]);
        m_radios486[i]->setObjectName(QStringLiteral("Cpu486Radio") + QString::number(i));
    }
    // The slow marks run with the pages and the Weitek switches against them: for i = 0 both land
    // on page 2, for i = 1 the mark goes to page 3 and the switch to page 1.
    for (std::size_t i = 0; i < 2; ++i) {
        m_slowMarks[i] = new QCheckBox(pages[i + 2]);
        m_slowMarks[i]->setObjectName(QStringLiteral("CpuTypeCheckbox") + QString::number(i + 4));
        // A mark of the one type the page offers: it cannot be changed.
        m_slowMarks[i]->setChecked(true);
        m_slowMarks[i]->setEnabled(false);
        m_onlySlow[i] = ui::whyOffLine(QStringLiteral("CpuTypeOnlySlowText") + QString::number(i),
                                       pages[i + 2]);
        m_weitek[i] = new QCheckBox(pages[2 - i]);
        m_weitek[i]->setObjectName(QStringLiteral("WeitekCheckbox") + QString::number(i));
    }
    m_not386 = ui::whyOffLine(QStringLiteral("Cpu386NotOfferedText"), pages[1]);
    // The list holds the offered Pentium types; it is named after its length as the lists of two,
    // three and five types were.
    m_pentium = new QComboBox(pages[3]);
    // Two rows or fewer give the name PentiumDbx0, three give PentiumDbx1, and more give
    // PentiumDbx2.
    const qsizetype rows = m_offer.pentiumRows.size();
    m_pentium->setObjectName(QStringLiteral("PentiumDbx")
                             + QString::number(rows <= 2 ? 0 : (rows == 3 ? 1 : 2)));
    // The type travels as item data beside its caption. Choosing a row and finding the row of a
    // type both go by this data, so the wording of the caption does not matter to them.
    for (const QString &type : m_offer.pentiumRows)
        m_pentium->addItem(pentiumRowText(type), type);
}

void CpuTypeDialog::layOutPages(const std::array<QWidget *, 4> &pages,
                                const std::array<QVBoxLayout *, 4> &layouts)
{
    // Page 0: the note only.
    layouts[0]->addWidget(m_subtexts[0]);
    layouts[0]->addStretch(1);
    // Pages 1 and 2: the types in a row, the note on slow types, the Weitek switch.
    for (std::size_t p = 1; p <= 2; ++p) {
        // Has no parent yet; the page's layout takes it over in addLayout() below, and its widgets
        // become children of the page.
        auto *row = new QHBoxLayout;
        const auto &radios = p == 1 ? m_radios386 : m_radios486;
        auto *group = new QButtonGroup(pages[p]);
        if (p == 2)
            row->addWidget(m_slowMarks[0]);
        // The order of the buttons: plain, slow, prefetch.
        for (const std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(1)}) {
            row->addWidget(radios[i]);
            group->addButton(radios[i]);
        }
        row->addStretch(1);
        layouts[p]->addLayout(row);
        if (p == 2)
            layouts[p]->addWidget(m_onlySlow[0]);
        else
            layouts[p]->addWidget(m_not386);
        layouts[p]->addWidget(m_subtexts[p]);
        // Undoes the reversed order of makeControls(): page 1 takes switch 1 and page 2 takes
        // switch 0. The note below follows as 4 plus the switch's index, so 5 on page 1 and 4 on
        // page 2.
        QCheckBox *weitek = m_weitek[2 - p];
        layouts[p]->addWidget(weitek);
        QLabel *weitekNote = m_subtexts[p == 1 ? 5 : 4];
        weitekNote->setContentsMargins(20, 0, 0, 0);
        layouts[p]->addWidget(weitekNote);
        layouts[p]->addStretch(1);
    }
    auto *pentiumRow = new QHBoxLayout;
    pentiumRow->addWidget(m_slowMarks[1]);
    m_subtexts[6]->setParent(pages[3]);
    pentiumRow->addWidget(m_subtexts[6]);
    pentiumRow->addWidget(m_pentium);
    pentiumRow->addStretch(1);
    layouts[3]->addLayout(pentiumRow);
    layouts[3]->addWidget(m_onlySlow[1]);
    layouts[3]->addWidget(m_subtexts[3]);
    layouts[3]->addStretch(1);
}

// What the emulator offers on each page.
void CpuTypeDialog::showWhatIsOffered()
{
    // The families are treated differently: a 386 type that is not offered stays visible but grey,
    // with a line saying why, while such a 486 type is hidden. If only the slow 486 exists, its
    // three buttons give way to the fixed mark.
    bool all386 = true;
    for (std::size_t i = 0; i < 3; ++i) {
        m_radios386[i]->setEnabled(m_offer.offered386[i]);
        all386 = all386 && m_offer.offered386[i];
        m_radios486[i]->setVisible(!m_offer.only486Slow && m_offer.offered486[i]);
    }
    m_not386->setVisible(!all386);
    m_slowMarks[0]->setVisible(m_offer.only486Slow);
    m_slowMarks[1]->setVisible(m_offer.onlyPentiumSlow);
    m_onlySlow[0]->setVisible(m_offer.only486Slow);
    m_onlySlow[1]->setVisible(m_offer.onlyPentiumSlow);
    m_subtexts[6]->setVisible(!m_offer.onlyPentiumSlow);
    m_pentium->setVisible(!m_offer.onlyPentiumSlow);
    // The offer counts its notes from 0 and the pages from 1, so slowNote[0] belongs to the 386
    // page. Label 0, the note of the first page, is not touched here.
    for (std::size_t p = 0; p < 3; ++p)
        m_subtexts[p + 1]->setVisible(m_offer.slowNote[p]);
    for (std::size_t i = 0; i < 2; ++i) {
        m_weitek[i]->setVisible(m_offer.weitek);
        m_subtexts[4 + i]->setVisible(m_offer.weitek);
    }
}

// Only signals of user action are used. clicked and activated are not sent when showValue() checks
// a button or sets the row from code, so showing a value cannot come back as a choice.
void CpuTypeDialog::connectControls()
{
    for (std::size_t i = 0; i < 3; ++i) {
        connect(m_radios386[i], &QRadioButton::clicked, this,
                [this, i] { chooseType(types386().at(qsizetype(i))); });
        connect(m_radios486[i], &QRadioButton::clicked, this,
                [this, i] { chooseType(types486().at(qsizetype(i))); });
    }
    connect(m_pentium, &QComboBox::activated, this,
            [this](int row) { chooseType(m_pentium->itemData(row).toString()); });
    for (QCheckBox *weitek : m_weitek)
        connect(weitek, &QCheckBox::clicked, this, &CpuTypeDialog::chooseWeitek);
}

int CpuTypeDialog::page() const
{
    return m_pages->currentIndex();
}

// Changes the type alone; the Weitek state and its flag are carried over from m_working. Clicking
// the type already set marks it as edited too.
void CpuTypeDialog::chooseType(const QString &type)
{
    CpuTypeChoice choice = m_working;
    choice.type = type;
    choice.typeEdited = true;
    setValue(choice);
}

// Both Weitek switches end here, whichever page is open, and the chosen type stays as it was.
void CpuTypeDialog::chooseWeitek(bool on)
{
    CpuTypeChoice choice = m_working;
    choice.weitek = on;
    choice.weitekEdited = true;
    setValue(choice);
}

// Compares in lower case, while m_working keeps the spelling it was given. The buttons of both
// families are set on each call, including those on pages that are not open.
void CpuTypeDialog::showValue(const CpuTypeChoice &value)
{
    m_working = value;
    const QString type = value.type.toLower();
    for (std::size_t i = 0; i < 3; ++i) {
        m_radios386[i]->setChecked(types386().at(qsizetype(i)) == type);
        m_radios486[i]->setChecked(types486().at(qsizetype(i)) == type);
    }
    {
        const QSignalBlocker blocker(m_pentium);
        // findData() gives -1 for a type that is not in the list, such as a 386 one, and the list
        // then has no current row.
        m_pentium->setCurrentIndex(m_pentium->findData(type));
    }
    // Both switches show the one value, and its notes are greyed while it is off.
    for (std::size_t i = 0; i < 2; ++i) {
        m_weitek[i]->setChecked(value.weitek);
        m_subtexts[4 + i]->setEnabled(value.weitek);
    }
}

// Returns the kept value and does not read the controls, so the edited flags come along and the
// fixed slow marks have no say.
void CpuTypeDialog::readValue(CpuTypeChoice &value) const
{
    value = m_working;
}

void CpuTypeDialog::retranslate()
{
    setWindowTitle(CpuTypeWindowTitle());
    m_heading->setText(CpuTypeSubtext());
    m_subtexts[0]->setText(m_offer.note);
    for (std::size_t p = 1; p <= 3; ++p)
        m_subtexts[p]->setText(CPUSlowSubtext());
    m_subtexts[4]->setText(CpuWeitekDescrText());
    m_subtexts[5]->setText(CpuWeitekDescrText());
    m_subtexts[6]->setText(CpuTypeText());
    // Holds the functions and not their results, so each text is looked up when it is needed. The
    // order has to match types386() and types486(), or a button would carry the name of another
    // type.
    const std::array<QString (*)(), 3> captions
        = {CpuTypeNmbrPlainText, CpuTypeNmbrPrefetchText, CpuTypeNmbrSlowText};
    for (std::size_t i = 0; i < 3; ++i) {
        m_radios386[i]->setText(familyCaption(captions[i](), QStringLiteral("386")));
        m_radios486[i]->setText(familyCaption(captions[i](), QStringLiteral("486")));
    }
    m_slowMarks[0]->setText(familyCaption(CpuTypeNmbrSlowText(), QStringLiteral("486")));
    m_slowMarks[1]->setText(familyCaption(CpuTypeNmbrSlowText(), QStringLiteral("Pentium")));
    for (QLabel *line : m_onlySlow)
        line->setText(CpuTypeOnlySlowText());
    m_not386->setText(CpuType386NotOfferedText());
    for (QCheckBox *weitek : m_weitek)
        weitek->setText(CpuWeitekCbText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

// Qt sends LanguageChange when a translator is installed or removed; the captions are then set
// anew, and the base class still gets the event, as it does every other.
void CpuTypeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<CpuTypeChoice>::changeEvent(event);
}

} // namespace settings
