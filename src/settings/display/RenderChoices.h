#pragma once

// What the render sheet offers: the output methods of the build (one list per build tag, the same
// words the configuration file takes, core::videoOutputs), the renderers of the SDL 2 and Staging
// builds, vsync, and the OpenGL shaders. Stored values the build cannot take are shown as what
// the configuration file gets and stay stored until the user chooses.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

// The four output lists ("Listbox1", "ListboxSdl2", "LbStaging", "ListboxDbx").
enum class OutputList { Plain, Sdl2, Staging, DosboxX };
OutputList outputListFor(const EmulatorFacts &facts);
QString outputListName(OutputList list);

struct ListRow
{
    QString text; // what the row reads
    QString value; // what choosing it stores
};

// The rows of the build's output list. An SDL 2 build gets a "Surface" row only while the game
// holds that output, which it keeps.
QList<ListRow> outputRows(const EmulatorFacts &facts, const QString &stored);
// What the output lists read for an output word ("Texture" for "texture"); an unknown word as
// it is.
QString outputText(const QString &word);
// Whether the output draws through a GLShader: the OpenGL outputs do, the others draw without.
bool outputTakesShader(const QString &output);
// The output the sheet shows for a stored one (core::offeredVideoOutput).
QString shownOutput(const EmulatorFacts &facts, const QString &stored);
// The output of the reset: "opengl" for the SDL 2, Staging and DOSBox-X builds, else the
// platform's own output.
QString defaultOutput(const EmulatorFacts &facts);

// The renderer page of the main step: 1 for Staging builds, 0 for every other.
int rendererPage(const EmulatorFacts &facts);
// Whether the renderer page is shown at all: for "sdl2" and "Staging" builds.
bool renderersShown(const EmulatorFacts &facts);
// Whether the renderer warning (of the Metal renderer) is shown: for "sdl2", "Staging" and
// "DBox-X" builds on macOS.
bool rendererNoteShown(const EmulatorFacts &facts);
// Vsync is a setting of the "sdl2" builds only.
bool vsyncOffered(const EmulatorFacts &facts);
// A renderer matters with a texture output only.
bool rendererEnabled(const QString &output);

QList<ListRow> sdl2RendererRows();
QList<ListRow> stagingRendererRows();
// The renderer shown for a stored one: one of the list's values, else "auto".
QString shownRenderer(const QList<ListRow> &rows, const QString &stored);
inline constexpr const char *kDefaultRenderer = "opengl";

// The shader step: offered to SVN builds after 2019 and to the Staging builds, the ones whose
// file gets the shader.
bool shaderStepOffered(const EmulatorFacts &facts);
// Whether the step shows the Staging CRT shaders instead of the classic ones. Both lists end or
// begin with "none", the value that turns the shader off.
bool stagingShaderList(const EmulatorFacts &facts);
QStringList glShaders();
QStringList stagingShaders();
// The shader shown for a stored one: a listed shader as it is, else "crt-auto" for the Staging
// builds that take the CRT shaders and "none" for every other.
QString shownShader(const EmulatorFacts &facts, const QString &stored);

// The sheet's working values, as the game stores them.
struct RenderValues
{
    QString output;
    bool vsync = false;
    QString sdl2Renderer;
    QString stagingRenderer;
    QString shader;
    bool operator==(const RenderValues &) const = default;
};

// The reset on the page shown (0 SDL 2 renderer and vsync, 1 Staging renderer, 2 shader step):
// the output of the build, and the renderer of the page; the shader stays.
RenderValues resetRenderValues(RenderValues values, const EmulatorFacts &facts, int page);

} // namespace settings
