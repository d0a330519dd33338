/*
 * Builds the five sound tabs with the buttons under them and keeps them in step with the game
 * shown. showSlot takes the emulator's facts, makes the adapted copy m_shown and calls fill, which
 * sets the widgets from that copy and ends in updateButtons. A click on a choice goes the other
 * way: its handler works out the new value and passes a change to store, which writes it into the
 * game and shows the slot again. Handlers listen to click signals, which setChecked does not
 * raise, so filling the page stores nothing.
 */
#include "settings/sound/SoundDevicesPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ChoiceCaptions.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundTexts.h"
#include "toolbox/ToolboxTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/MountKindTiles.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileButton.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The reset sheet's question for the reset token of the tab shown.
startup::ResetQuestion resetQuestionOfToken(const QString &token)
{
    // The tokens are those soundButtons hands out, compared with their exact case. "Snd" of the
    // Other tab has no test of its own and reaches the last return, as would any new token.
    if (token == QLatin1String("Soundblaster"))
        return startup::ResetQuestion::SoundBlaster;
    if (token == QLatin1String("GUS"))
        return startup::ResetQuestion::Gus;
    if (token == QLatin1String("Tandy"))
        return startup::ResetQuestion::Tandy;
    if (token == QLatin1String("OPL"))
        return startup::ResetQuestion::Opl;
    return startup::ResetQuestion::OtherSettings;
}

template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel *label(QWidget *parent, const QString &name, bool bold = false, bool wrap = false)
{
    auto *l = named(new ui::MeasuredLabel(parent), name);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    l->setWordWrap(wrap);
    return l;
}

void select(QButtonGroup *group, int index)
{
    // button() returns null for an id the group does not have, such as the -1 of indexOfWord or
    // oplModeSegment.
    if (QAbstractButton *button = group->button(index)) {
        button->setChecked(true);
        return;
    }
    // No segment stands for the value: none is shown chosen.
    group->setExclusive(false);
    // An exclusive group will not let its checked button be unchecked, so this loop works only
    // while the rule is lifted; it is restored at once for the next click.
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

QString toolboxLetter()
{
    return App.MountToolboxasdrive.isEmpty() ? QStringLiteral("T:") : App.MountToolboxasdrive;
}

int indexOfWord(const QStringList &words, const QString &value)
{
    for (int i = 0; i < words.size(); ++i) {
        if (words.at(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

SoundDevicesPage::SoundDevicesPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_tabs(new QTabWidget(this))
    , m_tandy(new QButtonGroup(this))
    , m_speaker(new QButtonGroup(this))
    , m_oplEmu(new QButtonGroup(this))
    , m_oplMode(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ContainerSound1"));
    m_tabs->setObjectName(QStringLiteral("TabPanelSnd"));
    const char *tabNames[] = {"SndTab0", "SndTab1", "SndTab2", "SndTab3", "SndTab4"};
    std::array<QWidget *, 5> tabs {};
    // The position of a tab is its SoundTab value, since shownTab casts the index. Adding the
    // first tab already changes the current one, so updateButtons is connected only further down,
    // once the buttons it sets exist.
    for (int i = 0; i < 5; ++i) {
        tabs[i] = named(new QWidget, QString::fromLatin1(tabNames[i]));
        m_tabs->addTab(tabs[i], QString());
    }
    buildSoundBlasterTab(tabs[0]);
    buildGusTab(tabs[1]);
    buildTandyTab(tabs[2]);
    buildOtherTab(tabs[3]);
    buildOplTab(tabs[4]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto *grid = new QGridLayout;
    // Button 0 is the reset, 1 to 3 take entries 0 to 2 of SoundButtons, and 4 is the copy of the
    // Toolbox files. pressButton goes by the same numbers.
    for (int i = 0; i < 5; ++i) {
        m_pushButtons[i] = named(new QPushButton(this), QStringLiteral("SndPushBtn%1").arg(i));
        connect(m_pushButtons[i], &QPushButton::clicked, this, [this, i] { pressButton(i); });
    }
    grid->addWidget(m_pushButtons[0], 0, 0);
    grid->addWidget(m_pushButtons[1], 0, 1);
    grid->addWidget(m_pushButtons[2], 1, 0);
    grid->addWidget(m_pushButtons[3], 1, 1);
    grid->addWidget(m_pushButtons[4], 2, 0, 1, 2);
    layout->addLayout(grid);
    m_buttonsWhy = ui::whyOffLine(QStringLiteral("SndButtonsWhyLabel"), this);
    layout->addWidget(m_buttonsWhy);
    layout->addStretch();

    // The buttons follow the tab at once: no timer, no token left behind for an open dialog.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SoundDevicesPage::updateButtons);
    // Has to come last: it sets text on widgets from each build function and then runs fill or
    // updateButtons, which use the rest.
    retranslate();
}

QWidget *SoundDevicesPage::segments(const QString &name, const QStringList &captions,
                                    QButtonGroup *group)
{
    auto *control = named(new QWidget(this), name);
    auto *row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The id of a segment is its place in `captions`. Handlers turn that id into a word and fill
    // turns a word back into it, so captions and word lists must keep one order.
    for (int i = 0; i < captions.size(); ++i) {
        auto *segment
            = named(new ui::SegmentButton(captions.at(i), control), name + QString::number(i));
        segment->setCheckable(true);
        group->addButton(segment, i);
        row->addWidget(segment, 1);
    }
    return control;
}

void SoundDevicesPage::buildSoundBlasterTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    const char *captions[] = {"SBlaster 16", "SBlaster 1.0", "SBlaster 2.0", "GameBlaster", ""};
    const char *pictures[] = {"sb16pict4", "sb1pict4", "sb2pict4", "sbGb8Pict", ""};
    for (int i = 0; i < kCardTiles; ++i) {
        auto *tile = named(new ui::TileButton(QString::fromLatin1(captions[i]), tab),
                           QStringLiteral("BlasterCanvas%1").arg(i));
        // No card: the Sound Blaster's card crossed out, as the drive pages show no drive.
        QIcon picture = i == int(CardTile::None)
            ? ui::crossedPicture(QStringLiteral("sb16pict4"), QSize(32, 32))
            // The Game Blaster an emulator does not offer shows its greyed card.
            : ui::pictureIcon(QLatin1String(pictures[i]),
                              i == int(CardTile::GameBlaster) ? QStringLiteral("sbGb8PictDisabled")
                                                              : QString());
        tile->setIcon(picture);
        tile->setIconSize(QSize(32, 32));
        tile->setToolTip(tile->text());
        m_tiles[i] = tile;
        row->addWidget(tile, 1);
        connect(tile, &QPushButton::clicked, this, [this, i] { chooseTile(CardTile(i)); });
    }
    layout->addLayout(row);
    m_pc98Why = ui::whyOffLine(QStringLiteral("SndPc98WhyLabel"), tab);
    m_pc98Why->hide();
    layout->addWidget(m_pc98Why);
    for (int i = 0; i < 2; ++i)
        m_sbLabels[i] = label(tab, QStringLiteral("SBlasterLabel%1").arg(i), i == 0);
    m_sbLabels[2] = label(tab, QStringLiteral("SBlasterLabel2"), false, true);
    QFont italic = m_sbLabels[2]->font();
    italic.setItalic(true);
    m_sbLabels[2]->setFont(italic);
    for (int i = 0; i < 2; ++i)
        m_sbBoxes[i] = named(new QCheckBox(tab), QStringLiteral("SBlasterCb%1").arg(i));
    layout->addWidget(m_sbLabels[0]);
    layout->addWidget(m_sbLabels[1]);
    layout->addWidget(m_sbBoxes[0]);
    layout->addWidget(m_sbBoxes[1]);
    layout->addWidget(m_sbLabels[2]);
    layout->addStretch();

    connect(m_sbBoxes[0], &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.SbMixer = on; }); });
    connect(m_sbBoxes[1], &QCheckBox::clicked, this, [this](bool on) {
        const std::optional<CardTile> tile = tileOfCard(m_shown.SndCard.toString());
        // Numbers above 2 are the Game Blaster and None, which have no second variant and make no
        // use of m_proMemory.
        if (!tile || int(*tile) > 2)
            return;
        // Ticking the box while "sb1" is shown sets entry 1 and stores "sbpro1"; unticking it
        // clears the entry and stores "sb1".
        m_proMemory[int(*tile)] = on;
        const QString card = cardOfTile(*tile, on);
        store([card](GameSlot &g) { g.SndCard = card; });
    });
}

void SoundDevicesPage::buildGusTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    m_gusLabels[0] = label(tab, QStringLiteral("GusLabel0"), true, true);
    m_gus = named(new QCheckBox(tab), QStringLiteral("GusCb"));
    m_ultradirBox
        = named(new QGroupBox(QStringLiteral("Ultradir:"), tab), QStringLiteral("GroupBox1"));
    auto *boxLayout = new QVBoxLayout(m_ultradirBox);
    for (int i = 0; i < 2; ++i) {
        m_ultradir[i]
            = named(new QRadioButton(m_ultradirBox), QStringLiteral("UltraRadio%1").arg(i));
        boxLayout->addWidget(m_ultradir[i]);
        connect(m_ultradir[i], &QRadioButton::clicked, this, [this, i] {
            // Asked at the click, not when the tab is built, because the page moves from game to
            // game and the slot shown decides. Without it a click could change the location of a
            // Toolbox program or an included game.
            if (gusLocationChoosable(shownSlot()))
                store([i](GameSlot &g) { g.GusInstalledTo = i; });
        });
    }
    m_gusLabels[1] = label(tab, QStringLiteral("GusLabel1"));
    // Said where GUS is chosen: the run leaves out a driver that is not there.
    m_gusLabels[2] = label(tab, QStringLiteral("GusLabel2"), false, true);
    m_gusLabels[2]->hide();
    layout->addWidget(m_gusLabels[0]);
    layout->addWidget(m_gus);
    layout->addWidget(m_ultradirBox);
    layout->addWidget(m_gusLabels[1]);
    layout->addWidget(m_gusLabels[2]);
    layout->addStretch();
    connect(m_gus, &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.gus = on; }); });
}

void SoundDevicesPage::buildTandyTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    for (int i = 0; i < 4; ++i)
        m_tandyLabels[i] = label(tab, QStringLiteral("TandyLabel%1").arg(i), i == 0, i >= 2);
    QFont small = m_tandyLabels[3]->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_tandyLabels[3]->setFont(small);
    auto *row = new QHBoxLayout;
    row->addWidget(m_tandyLabels[1]);
    row->addWidget(segments(QStringLiteral("SegCtrlTandy"),
                            core::choiceCaptions({"Auto", "On", "Off"}), m_tandy),
                   1);
    layout->addWidget(m_tandyLabels[0]);
    layout->addLayout(row);
    layout->addWidget(m_tandyLabels[2]);
    layout->addWidget(m_tandyLabels[3]);
    layout->addStretch();
    connect(m_tandy, &QButtonGroup::idClicked, this, [this](int id) {
        const QString word = QStringList {"auto", "on", "off"}.value(id);
        store([word](GameSlot &g) { g.tandysound = word; });
    });
}

void SoundDevicesPage::buildOtherTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    for (int i = 0; i < 3; ++i)
        m_otherLabels[i] = label(tab, QStringLiteral("SndOtherLabel%1").arg(i), i != 1, i == 1);
    for (int i = 0; i < 2; ++i)
        m_otherBoxes[i] = named(new QCheckBox(tab), QStringLiteral("SndOtherCb%1").arg(i));
    auto *separator = named(new QFrame(tab), QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    // Both forms of the PC-speaker choice are built and write the same PCSpeakerStr; fill shows
    // the one that suits the emulator.
    m_speakerSegments
        = segments(QStringLiteral("SegCtrlPCSpeaker"),
                   core::choiceCaptions({"Discrete", "Impulse", "None", "Off"}), m_speaker);
    layout->addWidget(m_otherLabels[0]);
    layout->addWidget(m_otherBoxes[0]);
    layout->addWidget(m_otherLabels[1]);
    layout->addWidget(separator);
    layout->addWidget(m_otherLabels[2]);
    layout->addWidget(m_otherBoxes[1]);
    layout->addWidget(m_speakerSegments);
    layout->addStretch();
    connect(m_otherBoxes[0], &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.disney = on; }); });
    connect(m_otherBoxes[1], &QCheckBox::clicked, this, [this](bool on) {
        // The box knows only these two words; fill ticks it for "true" and leaves it clear for
        // anything else, a word from the segments included.
        const QString word = on ? QStringLiteral("true") : QStringLiteral("false");
        store([word](GameSlot &g) { g.PCSpeakerStr = word; });
    });
    connect(m_speaker, &QButtonGroup::idClicked, this, [this](int id) {
        const QString word = speakerSegmentWords().value(id);
        store([word](GameSlot &g) { g.PCSpeakerStr = word; });
    });
}

void SoundDevicesPage::buildOplTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    for (int i = 0; i < 2; ++i)
        m_oplLabels[i] = label(tab, QStringLiteral("OplLabel%1").arg(i), i == 0);
    m_oplBoxes[0] = named(new QCheckBox(QStringLiteral("DualOpl2"), tab), QStringLiteral("OplCb0"));
    m_oplBoxes[1] = named(new QCheckBox(QStringLiteral("OPL3Gold"), tab), QStringLiteral("OplCb1"));
    layout->addWidget(m_oplLabels[0]);
    layout->addWidget(segments(QStringLiteral("SegCtrlOplEmu"),
                               core::choiceCaptions({"Default", "Compat", "Fast", "Mame", "Nuked"}),
                               m_oplEmu));
    layout->addWidget(m_oplLabels[1]);
    // OPL2 and OPL3 stand at 2 and 3 because kOplPairSegments names those ids; moving a caption
    // would tie the boxes to the wrong segments.
    layout->addWidget(segments(QStringLiteral("SegCtrlOplMode"),
                               core::choiceCaptions({"Auto", "CMS", "OPL2", "OPL3", "None"}),
                               m_oplMode));
    auto *row = new QHBoxLayout;
    row->addWidget(m_oplBoxes[0]);
    row->addWidget(m_oplBoxes[1]);
    row->addStretch();
    layout->addLayout(row);
    m_oplWhy = ui::whyOffLine(QStringLiteral("OplWhyLabel"), tab);
    layout->addWidget(m_oplWhy);
    layout->addStretch();
    connect(m_oplEmu, &QButtonGroup::idClicked, this, [this](int id) {
        const QString word = oplEmuSegmentWords().value(id);
        store([word](GameSlot &g) { g.OplEmu = word; });
    });
    connect(m_oplMode, &QButtonGroup::idClicked, this, [this](int id) {
        // The boxes have a say here: with the OPL2 segment pressed and m_oplTicks[0] set,
        // "dualopl2" is stored if the emulator takes it, otherwise "opl2".
        const QString word = oplModeOfSegment(id, m_oplTicks, m_facts);
        store([word](GameSlot &g) { g.OplMode = word; });
    });
    for (int i = 0; i < 2; ++i) {
        connect(m_oplBoxes[i], &QCheckBox::clicked, this, [this, i](bool on) {
            // Kept apart from the stored mode, so the tick is still known when the mode has moved
            // to another segment and the pair is pressed again.
            m_oplTicks[i] = on;
            const QString word = oplModeOfBox(i, on);
            store([word](GameSlot &g) { g.OplMode = word; });
        });
    }
}

SoundTab SoundDevicesPage::shownTab() const
{
    return SoundTab(qBound(0, m_tabs->currentIndex(), 4));
}

void SoundDevicesPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    ui::GamePage::showSlot(slot, facts);
    if (!hasSlot(slot))
        return;
    // m_shown is a copy fitted to the emulator, and the handlers only read it; changes go into the
    // slot through store. m_facts has to be set before fill, which takes both.
    m_facts = facts;
    m_shown = core::adaptedSettings(slotAt(slot), facts);
    // Showing a game with "sbpro1" sets entry 1, so choosing the Sb16 tile and then Sb1 again
    // returns to "sbpro1". A game with plain "sb1" clears it.
    if (const std::optional<CardTile> tile = tileOfCard(m_shown.SndCard.toString());
        tile && int(*tile) <= 2)
        m_proMemory[int(*tile)] = isProVariant(m_shown.SndCard.toString());
    fill();
}

void SoundDevicesPage::store(const std::function<void(GameSlot &)> &change)
{
    // A true result brings the page back through showSlot, which adapts the changed game anew.
    // That is why the handlers set no widget themselves: one change can alter other tiles, boxes
    // and notes.
    if (storeInShownGame(change))
        showSlot(shownSlot(), m_facts);
}

void SoundDevicesPage::chooseTile(CardTile tile)
{
    const int model = int(tile);
    // The test on model runs first and keeps 3 and 4, the tiles without a variant, from being used
    // as an index into m_proMemory.
    const QString card = cardOfTile(tile, model <= 2 && m_proMemory[model]);
    store([card](GameSlot &g) { g.SndCard = card; });
}

void SoundDevicesPage::fill()
{
    const GameSlot &g = m_shown;
    const std::optional<CardTile> tile = tileOfCard(g.SndCard.toString());
    for (int i = 0; i < kCardTiles; ++i) {
        m_tiles[i]->setChecked(tile && int(*tile) == i);
        m_tiles[i]->setEnabled(tileOffered(CardTile(i), m_facts, g.machinetype.toString()));
    }
    m_pc98Why->setVisible(core::pc98OnDosboxX(g.machinetype.toString(), m_facts));
    m_sbLabels[1]->setText(
        core::replacePlaceholder(SndSetSndBlasterToText(), u"#PrefsSndCard", g.SndCard.toString()));
    // Asks about the emulator alone, without the machine, so the Game Blaster warning does not
    // appear just because a PC-98 machine rules the card out; m_pc98Why covers that.
    m_sbLabels[2]->setVisible(!tileOffered(CardTile::GameBlaster, m_facts));
    m_sbBoxes[0]->setChecked(g.SbMixer);
    // Hidden, disabled and unticked together where the tile has no second variant, or for the
    // Vibra where the emulator does not take it.
    const bool pro = proBoxOffered(g.SndCard.toString(), m_facts);
    m_sbBoxes[1]->setVisible(pro);
    m_sbBoxes[1]->setEnabled(pro);
    m_sbBoxes[1]->setChecked(pro && isProVariant(g.SndCard.toString()));
    if (pro)
        m_sbBoxes[1]->setText(core::replacePlaceholder(SndBlasterUseProText(), u"#SbPro",
                                                       proModelName(g.SndCard.toString())));

    m_gusLabels[0]->setText(
        core::replacePlaceholder(GusTitleText(), u"#GameTitle", g.GameTitle.toString()));
    m_gus->setChecked(g.gus);
    // The adapted copy has no GUS where the machine has none: the box cannot give it one.
    const bool gusOnMachine = core::machineHasGus(g.machinetype.toString(), m_facts);
    m_gus->setEnabled(gusOnMachine);
    // The location shown may differ from the stored one: a Toolbox program or an included game
    // gets 1 here even with 0 stored, and the radio buttons, the folder line and the note all
    // follow the shown value.
    const qint64 gusLocation = gusLocationShown(shownSlot(), g.GusInstalledTo);
    for (int i = 0; i < 2; ++i) {
        m_ultradir[i]->setChecked(gusLocation == i);
        m_ultradir[i]->setEnabled(gusLocationChoosable(shownSlot()));
    }
    // The translated line names the drive as T:, which is replaced by the letter in use; matching
    // case keeps a "t:" elsewhere in the sentence as it is.
    m_ultradir[1]->setText(
        core::replacePlaceholder(GusUltradirLine2(), u"T:", toolboxLetter(), Qt::CaseSensitive));
    m_gusLabels[1]->setText(
        ultradirCurrent(gusLocation, g.Ultradir.toString(), App.MountToolboxasdrive));
    // The machine's reason goes first: where it has no GUS, a missing driver is beside the point
    // and is not looked for.
    const QString gusNote = gusOnMachine
        ? gusDriverNote(g, gusLocation, App.PathToToolbox[1], App.MountToolboxasdrive)
        : core::noGusOnMachineText(g.machinetype.toString());
    m_gusLabels[2]->setText(gusNote);
    m_gusLabels[2]->setVisible(!gusNote.isEmpty());

    select(m_tandy, indexOfWord({"auto", "on", "off"}, g.tandysound.toString()));
    m_otherBoxes[0]->setChecked(g.disney);
    const bool segmentsForm = speakerAsSegments(m_facts);
    m_otherBoxes[1]->setVisible(!segmentsForm);
    m_speakerSegments->setVisible(segmentsForm);
    if (segmentsForm)
        select(m_speaker, indexOfWord(speakerSegmentWords(), g.PCSpeakerStr.toString()));
    else
        m_otherBoxes[1]->setChecked(
            g.PCSpeakerStr.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);

    const std::array<bool, 5> emus = oplEmuSegmentsOffered(m_facts);
    const std::array<bool, 5> modes = oplModeSegmentsOffered(m_facts);
    // Both OPL rows need five captions, ids 0 to 4, because button(i) has to exist for each i.
    for (int i = 0; i < 5; ++i) {
        m_oplEmu->button(i)->setEnabled(emus[i]);
        m_oplMode->button(i)->setEnabled(modes[i]);
    }
    // A row of choices none of which is offered is grey whole, its caption too.
    m_oplLabels[0]->setEnabled(std::find(emus.begin(), emus.end(), true) != emus.end());
    m_oplLabels[1]->setEnabled(std::find(modes.begin(), modes.end(), true) != modes.end());
    select(m_oplEmu, indexOfWord(oplEmuSegmentWords(), g.OplEmu.toString()));
    // oplModeSegment rather than indexOfWord, because "dualopl2" and "opl3gold" have to land on
    // the OPL2 and OPL3 segments.
    select(m_oplMode, oplModeSegment(g.OplMode.toString()));
    // The ticks outlive other modes and other games: a box shows its pair's choice once that pair
    // is shown, and keeps it for the next press of its segment.
    if (const int box = oplModeBox(g.OplMode.toString()); box >= 0)
        m_oplTicks[box] = oplModeTicks(g.OplMode.toString());
    // A pair mode has just refreshed its tick above, so this shows the new state. A box can be
    // ticked and grey at once: with OplMode "auto" both are grey and keep their last ticks.
    for (int i = 0; i < 2; ++i) {
        m_oplBoxes[i]->setEnabled(oplBoxEnabled(i, g.OplMode.toString(), m_facts));
        m_oplBoxes[i]->setChecked(m_oplTicks[i]);
    }
    const auto allOffered = [](const std::array<bool, 5> &offered) {
        return std::find(offered.begin(), offered.end(), false) == offered.end();
    };
    m_oplWhy->setVisible(!allOffered(emus) || !allOffered(modes) || !m_oplBoxes[0]->isEnabled()
                         || !m_oplBoxes[1]->isEnabled());
    // The buttons depend on the game too, through SetGlobalRate, so a new game or a changed
    // setting must pass through here even when the tab stays the same.
    updateButtons();
}

void SoundDevicesPage::setToolboxFilesPackaged(bool packaged)
{
    m_toolboxFilesPackaged = packaged;
    updateButtons();
}

void SoundDevicesPage::updateButtons()
{
    // Kept as a member since pressButton later needs the reset token of the tab these captions
    // were made for.
    m_buttons = soundButtons(shownTab(), m_facts, m_shown, m_toolboxFilesPackaged);
    for (int i = 0; i < 3; ++i) {
        // Enabling and visibility are set on each call, so nothing is carried over from the tab
        // shown before. A caption without a value leaves the old text standing, on a button that
        // its tab hides.
        if (m_buttons.captions[i])
            m_pushButtons[i + 1]->setText(*m_buttons.captions[i]);
        m_pushButtons[i + 1]->setEnabled(m_buttons.enabled[i]);
    }
    // A tab shows no grey button still named after another tab's device.
    for (int i = 0; i < 3; ++i)
        m_pushButtons[i + 1]->setVisible(m_buttons.shown[i]);
    m_buttonsWhy->setText(m_buttons.whyOff);
    m_buttonsWhy->setVisible(!m_buttons.whyOff.isEmpty());
    m_pushButtons[4]->setVisible(m_buttons.toolboxCopyShown);
    m_pushButtons[4]->setEnabled(m_buttons.toolboxCopyShown);
    Q_EMIT resetTitleChanged();
}

void SoundDevicesPage::resetShownTab(bool rateAsWell)
{
    const SoundTab tab = shownTab();
    const EmulatorFacts facts = m_facts;
    store([tab, facts, rateAsWell](GameSlot &g) { resetSoundTab(tab, g, facts, rateAsWell); });
}

void SoundDevicesPage::pressButton(int index)
{
    const qint64 slot = shownSlot();
    // With no game shown, or while App.DasProgrammStartet is set, a press does nothing;
    // resetToDefaults passes through here as well.
    if (!hasSlot(slot) || App.DasProgrammStartet)
        return;
    const SoundTab tab = shownTab();
    switch (index) {
    case 0:
        // The reset sheet, worded for the tab; GUS and Tandy offer to reset the rate as well.
        ui::ResetSettingsSheet::ask(resetQuestionOfToken(m_buttons.resetToken), {}, window(), this,
                                    [this, slot, tab](const startup::ResetSheetAnswer &answer) {
                                        // The answer is about the game and tab it was asked for.
                                        if (shownSlot() == slot && shownTab() == tab)
                                            resetShownTab(answer.boxTicked);
                                    });
        break;
    case 1:
        Q_EMIT baseAddressRequested(cardOfTab(tab));
        break;
    case 2:
        // The Sound Blaster tab has no rate, so nothing opens there even if the press arrives.
        if (const std::optional<RateType> type = rateOfTab(tab)) {
            const SampleRateChoice stored {storedSampleRate(m_shown, *type), m_shown.SetGlobalRate};
            auto *dialog
                = new SampleRateDialog(*type, m_shown.GameTitle.toString(), stored, m_facts, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // open() returns at once and the answer comes later, so the handler carries copies of
            // slot and rate. A choice then goes into the game the dialog was opened for, even if
            // the page has moved on to another; store would write into the game shown by then.
            const RateType rate = *type;
            connect(dialog, &SampleRateDialog::chosen, this,
                    [slot, rate, shown = SampleRateDialog::shownChoice(stored, rate, m_facts)](
                        const SampleRateChoice &c) {
                        // Compared with what the dialog showed at the start, not with the raw
                        // stored rate. Where the two differ, OK without a change leaves the stored
                        // rate alone.
                        if (c == shown)
                            return;
                        editSlot(slot, [rate, c](GameSlot &g) { storeSampleRate(g, rate, c); });
                    });
            dialog->open();
        }
        break;
    case 3:
        Q_EMIT irqDmaRequested(cardOfTab(tab));
        break;
    case 4:
        Q_EMIT toolboxCopyRequested();
        break;
    }
}

void SoundDevicesPage::retranslate()
{
    m_tabs->setTabText(0, QStringLiteral("Sound Blaster"));
    m_tabs->setTabText(1, QStringLiteral("GUS"));
    m_tabs->setTabText(2, QStringLiteral("Tandy"));
    m_tabs->setTabText(3, OtherSndCardsText());
    m_tabs->setTabText(4, QStringLiteral("OPL"));
    m_tiles[4]->setText(NoneSbText());
    m_tiles[4]->setToolTip(NoneSbText());
    m_sbLabels[0]->setText(SndBlasterTitleText());
    m_sbLabels[1]->setText(SndSetSndBlasterToText());
    m_sbLabels[2]->setText(SndGbWarnText());
    m_pc98Why->setText(SndPc98OnlySb16Text());
    m_sbBoxes[0]->setText(SndBlasterMixerText());
    m_sbBoxes[1]->setText(SndBlasterUseProText());
    m_gusLabels[0]->setText(GusTitleText());
    m_gus->setText(EnableGusText());
    m_ultradir[0]->setText(GusUltradirLine1());
    m_ultradir[1]->setText(GusUltradirLine2());
    m_gusLabels[1]->setText(QStringLiteral("T:/ULTRASND"));
    m_tandyLabels[0]->setText(TandySndText());
    m_tandyLabels[1]->setText(TandySetToText());
    m_tandyLabels[2]->setText(core::replacePlaceholder(
        TandySubtext(), u"#GraphicsModeMachineText",
        QCoreApplication::translate("GraphicsModul", "Graphics mode ('machine')",
                                    "GraphicsModeMachineText")));
    // Names the box by its caption, in the sheet the Mixer page opens for the rate.
    m_tandyLabels[3]->setText(core::replacePlaceholder(
        core::replacePlaceholder(PcSndGlobalrateSubtext(), u"#SetGlobalRateCheckbText",
                                 SetGlobalSndSubtext()),
        u"#TbSndMixerText",
        core::TabPnlMixerText() + QStringLiteral(" > ") + MixerRateText() + QChar(0x2026)));
    m_otherLabels[0]->setText(DisneyTitleText());
    m_otherBoxes[0]->setText(DisneyText());
    m_otherLabels[1]->setText(DisneySubtext());
    m_otherLabels[2]->setText(SndPcSpeakerText());
    m_otherBoxes[1]->setText(SndPcSpeakerEnableText());
    m_oplLabels[0]->setText(SndOpl73DescrText1());
    m_oplLabels[1]->setText(SndOpl73DescrText2());
    m_oplWhy->setText(SndOplGreyText());
    // Buttons 0 and 4 get their captions only here; 1 to 3 are overwritten below with those the
    // shown tab names.
    m_pushButtons[0]->setText(core::SetValuesToDefaultText() + kEllipsis);
    m_pushButtons[1]->setText(SndSetSbBaseAdrText());
    m_pushButtons[2]->setText(SndSetPcSampleRateText());
    m_pushButtons[3]->setText(SndDmaTitleShortText());
    m_pushButtons[4]->setText(toolbox::CopyFilesMainWndwShortText() + kEllipsis);
    // Both ways end in updateButtons. Without a game, fill is left out and the texts stay as set
    // above.
    if (hasSlot(shownSlot()))
        fill();
    else
        updateButtons();
}

bool SoundDevicesPage::offersDefaults(bool) const
{
    // Without a game the reset would end at the first test of pressButton, so it is not offered
    // either.
    return hasSlot(shownSlot()) && !resetToken().isEmpty();
}

QString SoundDevicesPage::defaultsItemTitle(bool) const
{
    return resetMenuTitle();
}

QString SoundDevicesPage::defaultsQuestion(bool) const
{
    // The page's own reset sheet asks, with its box: one question.
    return {};
}

void SoundDevicesPage::resetToDefaults(bool)
{
    // Resets nothing by itself: the reset sheet opens, and only its answer leads to resetShownTab.
    // Menu and button thus share one question and one check that game and tab are still the same.
    pressButton(0);
}

} // namespace settings
