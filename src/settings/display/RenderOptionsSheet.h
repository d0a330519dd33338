#pragma once

// The render options of a game: the output method from the build's own list, the renderer of
// the SDL 2 and Staging builds (it matters with a texture output only), vsync for the SDL 2
// builds, and, in a step of its own, the OpenGL shader. Stored values the build cannot take are
// shown as the configuration file gets them; OK stores what the user chose, Cancel nothing.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/display/RenderChoices.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSpacerItem;
class QStackedWidget;

namespace ui {
class TextSizeControl;
}

namespace settings {

class RenderOptionsSheet : public ui::ValueDialog<RenderValues>
{
    Q_OBJECT

public:
    RenderOptionsSheet(const EmulatorFacts &facts, const RenderValues &stored,
                       QWidget *parent = nullptr);
    // Opens the sheet over the window `over` on the render options of the game in `slot` under
    // `facts`; OK stores into that slot what the user chose.
    static RenderOptionsSheet *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    // What the sheet shows as chosen (the working values as the file gets them).
    RenderValues shownValues() const;
    // 0 SDL 2 renderer, 1 Staging renderer, 2 the shader step.
    int shownPage() const;
    bool inShaderStep() const { return shownPage() == 2; }
    void openShaderStep();

    // OK and Cancel leave the shader step (keeping or dropping the shader chosen there) and
    // otherwise end the sheet.
    void accept() override;
    void reject() override;

    // The reset after the user confirmed it; nothing is stored.
    void resetValues();
    void askReset();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::RenderValues &value);

protected:
    void showValue(const RenderValues &value) override;
    void readValue(RenderValues &value) const override;
    void emitChosen(const RenderValues &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    // The sheet is built in these steps: the panel beside the outputs, the columns, then the
    // connections of the lists, the check box and the buttons.
    void buildPanel();
    void layOutColumns();
    void connectControls();
    enum Field { Output, Vsync, Sdl2Renderer, StagingRenderer, Shader, FieldCount };
    void showWorking();
    void leaveShaderStep();
    void showMainStep();
    void showShaderLeadIn();
    void showRightColumn();
    void applyTextSize(qint64 points);

    EmulatorFacts m_facts;
    RenderValues m_working; // as shown
    std::array<bool, FieldCount> m_chosen {};
    QString m_shaderBeforeStep;
    bool m_shaderChosenBeforeStep = false;
    bool m_showing = false;
    std::array<QLabel *, 11> m_labels {};
    QListWidget *m_outputs;
    QListWidget *m_sdl2Renderers;
    QListWidget *m_stagingRenderers;
    QListWidget *m_glShaders;
    QListWidget *m_stagingShaders;
    QCheckBox *m_vsync;
    QStackedWidget *m_panel;
    QFrame *m_separator = nullptr;
    QHBoxLayout *m_columns = nullptr;
    QSpacerItem *m_noteRoom = nullptr;
    QPushButton *m_shaderButton;
    QPushButton *m_reset;
    ui::TextSizeControl *m_textSize;
};

} // namespace settings
