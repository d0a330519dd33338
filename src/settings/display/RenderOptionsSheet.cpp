/*
 * Builds and runs the modal sheet for a game's render settings. The constructor makes the widgets,
 * and showValue turns the stored values into m_working, the copy that the lists display. Each user
 * choice writes m_working, raises its flag in m_chosen and redraws through showWorking; readValue
 * later hands over the flagged fields alone. The shader step is page 2 of the same panel, so
 * accept and reject first ask which page is up before they end the sheet. openFor ties a sheet to
 * a game slot and stores the result there.
 */
#include "settings/display/RenderOptionsSheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/StoreChoice.h"
#include "core/TextSizes.h"
#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "ui/ControlFit.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/NoRowChosen.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TextSizeControl.h"

namespace settings {

namespace {

// Shared set-up of the five lists. With the horizontal scroll bar off, a row wider than the list
// is cut, which is why such rows get tool tips.
QListWidget *makeList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for this shader name in the font the list has now, plus 40 pixels. The width is
    // measured once, so a later applyTextSize leaves this minimum as it is.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("crt-auto-arcade"))
                          + 40);
    ui::showCutOffRowsAsToolTips(list);
    ui::keepRowsInSight(list);
    return list;
}

// Replaces all rows. The value travels in Qt::UserRole apart from the visible text, and
// selectValue and selectedValue work on that role, so a row's wording can change without touching
// what is stored.
void fill(QListWidget *list, const QList<ListRow> &rows)
{
    list->clear();
    for (const ListRow &row : rows) {
        // Passing the list as parent appends the item to it and gives the list ownership.
        auto *item = new QListWidgetItem(row.text, list);
        item->setData(Qt::UserRole, row.value);
    }
}

// For lists whose rows read exactly what they store, such as the shaders: each word serves as both
// text and value.
void fill(QListWidget *list, const QStringList &values)
{
    QList<ListRow> rows;
    for (const QString &value : values)
        rows.append({value, value});
    fill(list, rows);
}

// Selects the row whose value is `value` (letter case aside); none when no row has it.
void selectValue(QListWidget *list, const QString &value)
{
    // The first match wins. Setting the row emits itemSelectionChanged, so callers that merely
    // display a value must hold m_showing while they call this.
    for (int row = 0; row < list->count(); ++row) {
        if (platform::sameText(list->item(row)->data(Qt::UserRole).toString(), value)) {
            list->setCurrentRow(row);
            return;
        }
    }
    ui::showNoRowChosen(list);
}

// Gives a null string when no row is selected; the selection handler takes an empty value as
// "nothing chosen".
QString selectedValue(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
}

// Turns a label into a small italic note and returns the same label. The size drops by one point
// but not under 6: 13 becomes 12, 6.5 becomes 6.
QLabel *note(QLabel *label)
{
    label->setWordWrap(true);
    QFont font = label->font();
    font.setItalic(true);
    font.setPointSizeF(qMax(6.0, font.pointSizeF() - 1));
    label->setFont(font);
    return label;
}

} // namespace

// Only the output list is made in the initializers, since its object name depends on the build;
// buildPanel makes the other lists and the check box. The steps in the body build on each other:
// labels, then pages, then columns, then connections, and the stored values last, because
// showValue needs all of these widgets.
RenderOptionsSheet::RenderOptionsSheet(const EmulatorFacts &facts, const RenderValues &stored,
                                       QWidget *parent)
    : ui::ValueDialog<RenderValues>(parent)
    , m_facts(facts)
    , m_outputs(makeList(outputListName(outputListFor(facts)), this))
    , m_sdl2Renderers(nullptr)
    , m_stagingRenderers(nullptr)
    , m_glShaders(nullptr)
    , m_stagingShaders(nullptr)
    , m_vsync(nullptr)
    , m_panel(new QStackedWidget(this))
    , m_shaderButton(new QPushButton(this))
    , m_reset(new QPushButton(this))
    , m_textSize(new ui::TextSizeControl(this))
{
    setObjectName(QStringLiteral("RenderWndw"));
    m_outputs->setAccessibleName(ui::OutputText());
    // The labels are used by index: 0 title, 1 caption of the outputs, 3 renderer note, 5 and 6
    // caption and note of page 0, 7 and 8 those of page 1, 9 and 10 lead-in and note of the shader
    // step. They must exist before buildPanel, which moves some of them onto its pages.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("GrOptLabel") + QString::number(i));
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_panel->setObjectName(QStringLiteral("GLShaderPanel"));
    m_shaderButton->setObjectName(QStringLiteral("GLShaderBtn"));
    // Push buttons in a dialog are auto-default; without this, Enter could open the shader step or
    // the reset instead of pressing OK.
    m_shaderButton->setAutoDefault(false);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GrOptBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GrOptBtn1"));
    // The reset role keeps the box from emitting accepted or rejected for these two buttons, so a
    // click on them does not end the sheet.
    buttons()->addButton(m_shaderButton, QDialogButtonBox::ResetRole);
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);

    buildPanel();
    layOutColumns();
    connectControls();
    // The list text size lives in App, not in the sheet, so it outlasts the sheet and is not
    // undone by Cancel. The normalized size is written back before it is used.
    App.ShTSize[3] = core::storedTextSize(App.ShTSize[3]);
    m_textSize->setSize(App.ShTSize[3]);
    applyTextSize(App.ShTSize[3]);

    retranslate();
    setValue(stored);
    offerEditMenuReset(this, true);
}

// The panel beside the outputs: the renderers of an SDL 2 build, those of Staging, the shaders.
void RenderOptionsSheet::buildPanel()
{
    auto *sdl2Page = new QWidget(m_panel);
    sdl2Page->setObjectName(QStringLiteral("GLShaderPanelPage0"));
    m_sdl2Renderers = makeList(QStringLiteral("Sdl2Renderer"), sdl2Page);
    m_sdl2Renderers->setAccessibleName(ui::RendererText());
    fill(m_sdl2Renderers, sdl2RendererRows());
    m_vsync = new QCheckBox(QStringLiteral("VSync"), sdl2Page);
    m_vsync->setObjectName(QStringLiteral("VSyncCb"));
    m_labels[5]->setParent(sdl2Page);
    m_labels[6]->setParent(sdl2Page);
    note(m_labels[6]);
    auto *sdl2Layout = new QGridLayout(sdl2Page);
    // The panel's pages start where the outputs' column beside them starts: their captions
    // stand in one line with its caption.
    sdl2Layout->setContentsMargins(0, 0, 0, 0);
    // The caption alone over the list, as the outputs' is: the box beside it, taller than a
    // caption, would set the list lower than theirs. The renderer note runs under the list over
    // the page's width: beside the list it was a column of one word a line.
    sdl2Layout->addWidget(m_labels[5], 0, 0);
    sdl2Layout->addWidget(m_sdl2Renderers, 1, 0);
    sdl2Layout->addWidget(m_vsync, 2, 0);
    sdl2Layout->addWidget(m_labels[6], 3, 0);
    // The list's row takes all spare height; caption, check box and note keep their own.
    sdl2Layout->setRowStretch(1, 1);

    auto *stagingPage = new QWidget(m_panel);
    stagingPage->setObjectName(QStringLiteral("GLShaderPanelPage1"));
    m_stagingRenderers = makeList(QStringLiteral("StagingRenderer"), stagingPage);
    m_stagingRenderers->setAccessibleName(ui::RendererText());
    fill(m_stagingRenderers, stagingRendererRows());
    m_labels[7]->setParent(stagingPage);
    m_labels[8]->setParent(stagingPage);
    note(m_labels[8]);
    auto *stagingLayout = new QGridLayout(stagingPage);
    stagingLayout->setContentsMargins(0, 0, 0, 0);
    stagingLayout->addWidget(m_labels[7], 0, 0);
    stagingLayout->addWidget(m_stagingRenderers, 1, 0);
    stagingLayout->addWidget(m_labels[8], 2, 0);
    stagingLayout->setRowStretch(1, 1);

    auto *shaderPage = new QWidget(m_panel);
    shaderPage->setObjectName(QStringLiteral("GLShaderPanelPage2"));
    m_glShaders = makeList(QStringLiteral("LbGLShader"), shaderPage);
    fill(m_glShaders, glShaders());
    m_stagingShaders = makeList(QStringLiteral("LbStagingShader"), shaderPage);
    m_stagingShaders->setAccessibleName(ui::ShaderText());
    fill(m_stagingShaders, stagingShaders());
    m_labels[9]->setParent(shaderPage);
    m_labels[9]->setWordWrap(true);
    m_labels[10]->setParent(shaderPage);
    note(m_labels[10]);
    auto *shaderLayout = new QVBoxLayout(shaderPage);
    shaderLayout->setContentsMargins(0, 0, 0, 0);
    shaderLayout->addWidget(m_labels[9]);
    shaderLayout->addWidget(m_labels[10]);
    auto *shaderLists = new QHBoxLayout;
    shaderLists->addWidget(m_glShaders);
    shaderLists->addWidget(m_stagingShaders);
    shaderLayout->addLayout(shaderLists, 1);
    // Both shader lists are built, but the build decides once which one is seen. Both write the
    // same field, RenderValues::shader.
    const bool crt = stagingShaderList(m_facts);
    m_glShaders->setVisible(!crt);
    m_stagingShaders->setVisible(crt);

    // The order of these calls sets the page numbers. rendererPage, inShaderStep, openShaderStep
    // and resetValues rely on 0, 1 and 2, so a new page belongs at the end.
    m_panel->addWidget(sdl2Page);
    m_panel->addWidget(stagingPage);
    m_panel->addWidget(shaderPage);
}

void RenderOptionsSheet::layOutColumns()
{
    // Labels 2 and 4 stand for nothing in this sheet.
    m_labels[2]->hide();
    m_labels[4]->hide();
    note(m_labels[3]);

    auto *left = new QVBoxLayout;
    left->addWidget(m_labels[1]);
    left->addWidget(m_outputs, 1);
    left->addWidget(m_textSize, 0, Qt::AlignLeft);
    // The text size stays at the column's top while the list is out of sight (the shader step).
    left->addStretch(0);
    m_separator = new QFrame(this);
    m_separator->setObjectName(QStringLiteral("Separator1"));
    m_separator->setFrameShape(QFrame::VLine);
    auto *right = new QVBoxLayout;
    right->addWidget(m_panel, 1);
    right->addWidget(m_labels[3]);
    // The notes beside the list, which grows with its text, keep a column wide enough to read.
    m_noteRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    right->addSpacerItem(m_noteRoom);
    right->addStretch(0);
    m_columns = new QHBoxLayout;
    // Items 0, 1 and 2 of this row are the output column, the separator and the right column.
    // showRightColumn sets the stretch of 0 and 2 by these positions.
    m_columns->addLayout(left);
    m_columns->addWidget(m_separator);
    m_columns->addLayout(right, 1);
    contentLayout()->addWidget(m_labels[0]);
    contentLayout()->addLayout(m_columns, 1);
}

void RenderOptionsSheet::connectControls()
{
    // Wires one list to one member of m_working and its flag in m_chosen. The field and the member
    // must belong together, or readValue would hand over the wrong setting.
    const auto pick = [this](QListWidget *list, Field field, QString RenderValues::*member) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, field, member] {
            // showWorking selects rows itself; without this check its selections would count as
            // the user's choices and flag every field.
            if (m_showing)
                return;
            const QString value = selectedValue(list);
            // A selection that became empty, as when the list is cleared for a refill, is no
            // choice and must not blank the working value.
            if (value.isEmpty())
                return;
            m_working.*member = value;
            m_chosen[field] = true;
            showWorking();
        });
        // A click on the row already shown is a choice as well.
        connect(list, &QListWidget::itemClicked, this,
                [this, field, member](QListWidgetItem *item) {
                    m_working.*member = item->data(Qt::UserRole).toString();
                    m_chosen[field] = true;
                    showWorking();
                });
    };
    pick(m_outputs, Output, &RenderValues::output);
    pick(m_sdl2Renderers, Sdl2Renderer, &RenderValues::sdl2Renderer);
    pick(m_stagingRenderers, StagingRenderer, &RenderValues::stagingRenderer);
    pick(m_glShaders, Shader, &RenderValues::shader);
    // The same field and member as the classic list, as a build shows one of the two.
    pick(m_stagingShaders, Shader, &RenderValues::shader);
    // clicked comes from the user alone, while setChecked in showWorking does not emit it, so no
    // check of m_showing is needed here.
    connect(m_vsync, &QCheckBox::clicked, this, [this](bool on) {
        m_working.vsync = on;
        m_chosen[Vsync] = true;
    });
    connect(m_shaderButton, &QPushButton::clicked, this, &RenderOptionsSheet::openShaderStep);
    connect(m_reset, &QPushButton::clicked, this, &RenderOptionsSheet::askReset);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[3] = points;
        applyTextSize(points);
    });
}

// Sets all translated texts again and leaves the values alone, so it can run while the sheet is
// open. The lead-in goes through showShaderLeadIn because its wording depends on the output.
void RenderOptionsSheet::retranslate()
{
    setWindowTitle(GraphicRenderTitleText());
    m_labels[0]->setText(GraphicRenderTitleText());
    m_labels[1]->setText(RenderMethodtext());
    m_labels[3]->setText(SDl2RendererDescrText());
    m_labels[5]->setText(SDl2RendererText());
    m_labels[6]->setText(SDl2RendererDescrText2());
    m_labels[7]->setText(SDl2RendererText());
    m_labels[8]->setText(SDl2RendererDescrText2());
    showShaderLeadIn();
    m_labels[10]->setText(GlShaderSubText());
    m_shaderButton->setText(GlShaderBtnText());
    // The ellipsis says that a question follows before anything is reset.
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    m_textSize->retranslate();
}

// Qt sends LanguageChange when the translation changes; the open sheet then takes its new texts at
// once.
void RenderOptionsSheet::changeEvent(QEvent *event)
{
    ui::ValueDialog<RenderValues>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

int RenderOptionsSheet::shownPage() const
{
    return m_panel->currentIndex();
}

// These are the values on display, chosen or not. What readValue hands over can differ, since it
// leaves unflagged fields alone.
RenderValues RenderOptionsSheet::shownValues() const
{
    return m_working;
}

// Starts afresh: no field counts as chosen, and each stored value is turned into the one this
// build shows. The output list is refilled here because its rows depend on the stored output; this
// has to happen before showWorking looks for the row to select.
void RenderOptionsSheet::showValue(const RenderValues &value)
{
    m_chosen = {};
    m_working.output = shownOutput(m_facts, value.output);
    m_working.vsync = value.vsync;
    m_working.sdl2Renderer = shownRenderer(sdl2RendererRows(), value.sdl2Renderer);
    m_working.stagingRenderer = shownRenderer(stagingRendererRows(), value.stagingRenderer);
    m_working.shader = shownShader(m_facts, value.shader);
    fill(m_outputs, outputRows(m_facts, value.output));
    showMainStep();
    showWorking();
}

// Overwrites just the flagged fields. If an output is shown as "opengl" in place of a stored word
// and the user changes only vsync, the stored word survives OK.
void RenderOptionsSheet::readValue(RenderValues &value) const
{
    // What the user did not choose stays as the game holds it, also a value this build is
    // shown another way.
    if (m_chosen[Output])
        value.output = m_working.output;
    if (m_chosen[Vsync])
        value.vsync = m_working.vsync;
    if (m_chosen[Sdl2Renderer])
        value.sdl2Renderer = m_working.sdl2Renderer;
    if (m_chosen[StagingRenderer])
        value.stagingRenderer = m_working.stagingRenderer;
    if (m_chosen[Shader])
        value.shader = m_working.shader;
}

void RenderOptionsSheet::showWorking()
{
    // Held until the end so that the selections below do not come back through the handlers as
    // choices.
    m_showing = true;
    selectValue(m_outputs, m_working.output);
    // While the output takes no renderer, both renderer lists are disabled and show no row.
    // m_working keeps the renderer, so returning to a texture output brings the same row back.
    const bool renderers = rendererEnabled(m_working.output);
    m_sdl2Renderers->setEnabled(renderers);
    m_stagingRenderers->setEnabled(renderers);
    for (const auto &[list, value] : {std::pair {m_sdl2Renderers, m_working.sdl2Renderer},
                                      std::pair {m_stagingRenderers, m_working.stagingRenderer}}) {
        if (renderers)
            selectValue(list, value);
        else
            ui::showNoRowChosen(list);
    }
    // The list that is out of sight is set too; a shader it does not hold leaves it without a
    // chosen row.
    selectValue(m_glShaders, m_working.shader);
    selectValue(m_stagingShaders, m_working.shader);
    m_vsync->setChecked(m_working.vsync);
    m_showing = false;
}

// Sets page and visibility from the build's facts alone, so it serves both for the first display
// and for the return from the shader step. It undoes what openShaderStep hid or disabled.
void RenderOptionsSheet::showMainStep()
{
    m_panel->setCurrentIndex(rendererPage(m_facts));
    m_panel->setVisible(renderersShown(m_facts));
    m_labels[3]->setVisible(rendererNoteShown(m_facts));
    m_vsync->setVisible(vsyncOffered(m_facts));
    m_vsync->setEnabled(vsyncOffered(m_facts));
    m_labels[1]->show();
    m_outputs->show();
    m_shaderButton->setVisible(shaderStepOffered(m_facts));
    m_shaderButton->setEnabled(true);
    // Has to come last: it reads the visibility of the panel and the note set above.
    showRightColumn();
}

void RenderOptionsSheet::showRightColumn()
{
    // Where this emulator has no renderer to choose and no note, the output list has the sheet
    // to itself: a divider beside an empty column would promise something that is not there.
    const bool shown = m_panel->isVisibleTo(this) || m_labels[3]->isVisibleTo(this);
    m_separator->setVisible(shown);
    // About 24 average characters of the note's font: at 7 pixels each, 168 pixels. Without a
    // right column the spacer shrinks to nothing and the stretch goes to the outputs.
    const int room = shown ? QFontMetrics(m_labels[3]->font()).averageCharWidth() * 24 : 0;
    m_noteRoom->changeSize(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_columns->setStretch(0, shown ? 0 : 1);
    m_columns->setStretch(2, shown ? 1 : 0);
    // changeSize on a spacer does not start a new layout by itself.
    m_columns->invalidate();
}

void RenderOptionsSheet::openShaderStep()
{
    // Kept for reject, which puts back both the shader and its flag; with the flag left raised, a
    // cancelled choice would still be handed over by readValue. The button is disabled during the
    // step, so a click cannot overwrite these two.
    m_shaderBeforeStep = m_working.shader;
    m_shaderChosenBeforeStep = m_chosen[Shader];
    // The step is for the output chosen, which its lead-in names; the list could not change it
    // there, and a list with that row chosen but out of reach would look as if it could.
    m_labels[1]->hide();
    m_outputs->hide();
    showShaderLeadIn();
    m_panel->setCurrentIndex(2);
    m_panel->setVisible(true);
    m_shaderButton->setEnabled(false);
    showRightColumn();
}

void RenderOptionsSheet::showShaderLeadIn()
{
    // The step names the output it is for: a shader is drawn by the OpenGL outputs only.
    m_labels[9]->setText(outputTakesShader(m_working.output)
                             ? GlShaderDescrText()
                             : GlShaderOtherOutputText().replace(QStringLiteral("#Output"),
                                                                 outputText(m_working.output)));
}

// Once showMainStep has changed the page, inShaderStep is false, so the next OK or Cancel ends the
// sheet.
void RenderOptionsSheet::leaveShaderStep()
{
    showMainStep();
    showWorking();
}

// OK in the shader step just goes back. The shader is already in m_working with its flag, and it
// is handed over when the main step is accepted.
void RenderOptionsSheet::accept()
{
    if (inShaderStep()) {
        leaveShaderStep();
        return;
    }
    ui::ValueDialog<RenderValues>::accept();
}

void RenderOptionsSheet::reject()
{
    if (inShaderStep()) {
        // Only the shader is put back; the other working values stay as they are.
        m_working.shader = m_shaderBeforeStep;
        m_chosen[Shader] = m_shaderChosenBeforeStep;
        leaveShaderStep();
        return;
    }
    ui::ValueDialog<RenderValues>::reject();
}

// Reaches all lists at once, since findChildren also searches the panel's pages. The lists must
// therefore exist before the first call.
void RenderOptionsSheet::applyTextSize(qint64 points)
{
    for (QListWidget *list : findChildren<QListWidget *>()) {
        QFont font = list->font();
        font.setPointSize(int(points));
        list->setFont(font);
    }
}

void RenderOptionsSheet::resetValues()
{
    // The page decides which fields are reset: page 0 covers output, vsync and SDL 2 renderer,
    // page 1 output and Staging renderer, page 2 the output.
    const int page = shownPage();
    m_working = resetRenderValues(m_working, m_facts, page);
    // The flags make a reset count as a choice. Without them readValue would leave the old stored
    // values in place.
    m_chosen[Output] = true;
    if (page == 0) {
        m_chosen[Vsync] = true;
        m_chosen[Sdl2Renderer] = true;
    } else if (page == 1) {
        m_chosen[StagingRenderer] = true;
    }
    showWorking();
}

void RenderOptionsSheet::askReset()
{
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::OtherSettings, {}, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

namespace {

// The order must follow the members of RenderValues. Output, renderers and shader are all strings,
// so two swapped ones would still compile.
RenderValues renderValuesOf(const GameSlot &g)
{
    return RenderValues {g.SdlOutput.toString(), g.UseVsync, g.SDL2Renderer.toString(),
                         g.StagingRenderer.toString(), g.GLShader.toString()};
}

// The counterpart of renderValuesOf; a new setting has to be added to both.
void storeRenderValues(GameSlot &g, const RenderValues &value)
{
    g.SdlOutput = value.output;
    g.UseVsync = value.vsync;
    g.SDL2Renderer = value.sdl2Renderer;
    g.StagingRenderer = value.stagingRenderer;
    g.GLShader = value.shader;
}

} // namespace

// Returns null when the slot does not exist. Otherwise the sheet is open on return and deletes
// itself on closing, so the caller must not keep the pointer beyond that.
RenderOptionsSheet *RenderOptionsSheet::openFor(QWidget *over, qint64 slot,
                                                const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    const RenderValues stored = renderValuesOf(g);
    auto *sheet = new RenderOptionsSheet(facts, stored, over);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot number and not the reference to the slot: open returns at once, and the
    // choice arrives later, when the slot is looked up again.
    QObject::connect(sheet, &RenderOptionsSheet::chosen, sheet, [slot](const RenderValues &value) {
        storeChoiceInSlot(slot, value, &renderValuesOf, &storeRenderValues);
    });
    sheet->open();
    return sheet;
}

} // namespace settings
