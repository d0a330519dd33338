/*
 * Works out which outputs, renderers and shaders the display page offers for an emulator, and
 * which entry it shows for a stored word. outputListFor sorts the emulator into one of four lists
 * by its build tag, and the questions about renderers and vsync are answered from that. The
 * shown... functions turn a stored word into one the list holds, with a fallback for unknown
 * words. Nothing here keeps state or changes a stored setting; resetRenderValues returns an
 * altered copy.
 */
#include "settings/display/RenderChoices.h"

#include <algorithm>

#include "core/ChoiceCaptions.h"
#include "core/Dialect.h"
#include "platform/HostVideo.h"
#include "platform/TextCompare.h"

using core::EmulatorVariant;
using platform::sameText;
using platform::sameTextAny;

namespace settings {

// A word missing from the table gets its caption from core::choiceCaption, so a new output still
// has a text.
QString outputText(const QString &word)
{
    static const QList<ListRow> texts = {
        {"OpenGL", "opengl"},     {"OpenGLnb", "openglnb"}, {"Overlay", "overlay"},
        {"Surface", "surface"},   {"Texture", "texture"},   {"Texturenb", "texturenb"},
        {"OpenGLhq", "openglhq"}, {"OpenGLpp", "openglpp"}, {"TrueTypeFont (ttf)", "ttf"},
    };
    for (const ListRow &row : texts) {
        if (sameText(row.value, word))
            return row.text;
    }
    return core::choiceCaption(word);
}

// Goes by the prefix, so openglnb, openglhq and openglpp count as well as opengl, while texture
// and surface do not.
bool outputTakesShader(const QString &output)
{
    return output.startsWith(QLatin1String("opengl"), Qt::CaseInsensitive);
}

OutputList outputListFor(const EmulatorFacts &facts)
{
    if (facts.buildTag == core::BuildTag::Sdl2)
        return OutputList::Sdl2;
    if (facts.buildTag == core::BuildTag::Staging)
        return OutputList::Staging;
    if (facts.buildTag == core::BuildTag::DosboxX)
        return OutputList::DosboxX;
    // Every build tag not named above ends up with the plain list, SVN among them.
    return OutputList::Plain;
}

QString outputListName(OutputList list)
{
    switch (list) {
    case OutputList::Plain:
        return QStringLiteral("Listbox1");
    case OutputList::Sdl2:
        return QStringLiteral("ListboxSdl2");
    case OutputList::Staging:
        return QStringLiteral("LbStaging");
    case OutputList::DosboxX:
        return QStringLiteral("ListboxDbx");
    }
    return {};
}

QList<ListRow> outputRows(const EmulatorFacts &facts, const QString &stored)
{
    QList<ListRow> rows;
    const bool sdl2 = outputListFor(facts) == OutputList::Sdl2;
    for (const QString &word : core::videoOutputs(facts)) {
        // The SDL2 list leaves surface out unless the game already has it stored, so that its
        // current choice still has a row to stand on.
        if (sdl2 && word == QLatin1String("surface") && !sameText(stored, "surface"))
            continue;
        rows.append({outputText(word), word});
    }
    // The SDL 1 builds list OpenGL first, as the others do.
    if (outputListFor(facts) == OutputList::Plain) {
        // Words outside the order list all rank 4, behind the named ones, and the stable sort
        // keeps them in the sequence videoOutputs gave. For example surface, texture, opengl
        // becomes opengl, surface, texture.
        std::stable_sort(rows.begin(), rows.end(), [](const ListRow &a, const ListRow &b) {
            const auto rank = [](const QString &v) {
                static const QStringList order = {"opengl", "openglnb", "overlay", "surface"};
                const int at = order.indexOf(v);
                return at < 0 ? order.size() : at;
            };
            return rank(a.value) < rank(b.value);
        });
    }
    return rows;
}

QString shownOutput(const EmulatorFacts &facts, const QString &stored)
{
    return core::offeredVideoOutput(facts, stored);
}

QString defaultOutput(const EmulatorFacts &facts)
{
    return core::offeredVideoOutput(facts, QString());
}

// Page 0 is also returned for builds that show no renderers; ask renderersShown before taking it
// to mean the SDL2 page.
int rendererPage(const EmulatorFacts &facts)
{
    return outputListFor(facts) == OutputList::Staging ? 1 : 0;
}

bool renderersShown(const EmulatorFacts &facts)
{
    const OutputList list = outputListFor(facts);
    return list == OutputList::Sdl2 || list == OutputList::Staging;
}

bool rendererNoteShown(const EmulatorFacts &facts)
{
    // The note warns of the Metal renderer.
    return platform::kMetalRenderer && outputListFor(facts) != OutputList::Plain;
}

bool vsyncOffered(const EmulatorFacts &facts)
{
    return outputListFor(facts) == OutputList::Sdl2;
}

bool rendererEnabled(const QString &output)
{
    // The renderer can be chosen only with the two texture outputs; with opengl or surface it is
    // disabled.
    return sameTextAny(output, {"texture", "texturenb"});
}

QList<ListRow> sdl2RendererRows()
{
    QList<ListRow> rows = {{"Auto", "auto"}, {"OpenGL", "opengl"}};
    // Metal goes in ahead of Software, so Software stands at index 2 or 3 depending on the
    // platform. Find rows by value, not by index.
    if (platform::kMetalRenderer)
        rows.append(ListRow {"Metal", "metal"});
    rows.append(ListRow {"Software", "software"});
    return rows;
}

QList<ListRow> stagingRendererRows()
{
    return {{"Auto", "auto"},
            {"OpenGL", "opengl"},
            {"OpenGLes2", "opengles2"},
            {"Software", "software"}};
}

// Returns the row's own spelling, so the result can be matched exactly against the list. A word
// without a row, such as metal where that row is absent, is shown as auto, which both renderer
// lists contain.
QString shownRenderer(const QList<ListRow> &rows, const QString &stored)
{
    for (const ListRow &row : rows) {
        if (sameText(row.value, stored))
            return row.value;
    }
    return QStringLiteral("auto");
}

bool shaderStepOffered(const EmulatorFacts &facts)
{
    if (facts.buildTag == core::BuildTag::SVN)
        return facts.buildYear() > 2019;
    // DOSBox-X reads no shader by these names; the writer gives it none.
    if (facts.buildTag == core::BuildTag::Staging)
        return true;
    // Builds with any other tag can still qualify through their variant.
    return facts.variant == EmulatorVariant::Staging;
}

bool stagingShaderList(const EmulatorFacts &facts)
{
    return core::usesStagingValueSets(facts);
}

QStringList glShaders()
{
    return {"none",  "advinterp2x", "advinterp3x", "advmame2x", "advmame3x", "rgb2x",
            "rgb3x", "scan2x",      "scan3x",      "tv2x",      "tv3x",      "sharp"};
}

QStringList stagingShaders()
{
    return {"crt-auto", "crt-auto-machine", "crt-auto-arcade", "crt-auto-arcade-sharp", "none"};
}

// The same word can be known in one shader set and unknown in the other: sharp is shown as itself
// in the general list but as crt-auto in the Staging one, and crt-auto-arcade becomes none in the
// general list.
QString shownShader(const EmulatorFacts &facts, const QString &stored)
{
    const bool crt = stagingShaderList(facts);
    for (const QString &shader : crt ? stagingShaders() : glShaders()) {
        if (sameText(shader, stored))
            return shader;
    }
    return crt ? QStringLiteral("crt-auto") : QStringLiteral("none");
}

// Works on its own copy of the values. Page 0 resets vsync and the SDL2 renderer, page 1 the
// Staging renderer, so the renderer of the page not shown keeps its value.
RenderValues resetRenderValues(RenderValues values, const EmulatorFacts &facts, int page)
{
    if (page == 0) {
        values.vsync = false;
        values.sdl2Renderer = QLatin1String(kDefaultRenderer);
    } else if (page == 1) {
        values.stagingRenderer = QLatin1String(kDefaultRenderer);
    }
    // The output is reset whatever the page, even for a page number that matches neither branch.
    values.output = defaultOutput(facts);
    return values;
}

} // namespace settings
