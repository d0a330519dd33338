/*
 * Decides which set of Glide options an emulator gets and turns stored texts into values that set
 * can show. glidePagesFor picks the set, and its result then steers the application name, the LFB
 * fallback and the reset. The functions keep no settings of their own: they take values and return
 * new ones, so storing a result is left to the caller.
 */
#include "settings/display/GlideChoices.h"

#include <QRegularExpression>

#include "platform/TextCompare.h"

using core::EmulatorVariant;
using platform::sameText;

namespace settings {

GlidePages glidePagesFor(const EmulatorFacts &facts, bool usersGamesList)
{
    // The list is tested first, so outside the user's games no variant can bring up a page set.
    if (!usersGamesList)
        return GlidePages::None;
    if (facts.variant == EmulatorVariant::DOSBox)
        return facts.buildTag == core::BuildTag::Glide ? GlidePages::GlideBuild : GlidePages::None;
    if (facts.variant == EmulatorVariant::DbLv)
        return GlidePages::Love;
    if (isAnyOf(facts.variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        return GlidePages::DosboxX;
    return GlidePages::None;
}

QString glideApplicationName(GlidePages pages)
{
    switch (pages) {
    case GlidePages::GlideBuild:
        return QStringLiteral("DOSBox Glide Wrapper");
    case GlidePages::Love:
        return QStringLiteral("DOSBox Love");
    case GlidePages::DosboxX:
        return QStringLiteral("DOSBox-X");
    case GlidePages::None:
        break;
    }
    return {};
}

QStringList lfbModes()
{
    return {"full", "full_noaux", "read", "read_noaux", "write", "write_noaux", "none"};
}

QStringList glideBuildLfbModes()
{
    return {"full", "read", "write", "none"};
}

QStringList voodooCards()
{
    return {"false", "software", "opengl", "auto"};
}

namespace {
// Returns the list's own entry rather than the stored text, so the result can be looked up in the
// same list again. The fallbacks passed in below are entries of their lists too.
QString listed(const QStringList &values, const QString &stored, const char *fallback)
{
    for (const QString &value : values) {
        if (sameText(value, stored))
            return value;
    }
    return QLatin1String(fallback);
}
} // namespace

QString shownLfbMode(GlidePages pages, const QString &stored)
{
    if (pages == GlidePages::GlideBuild) {
        QString mode = stored;
        // Six is the length of "_noaux": "write_noaux" becomes "write" before the four modes are
        // searched.
        if (mode.endsWith(QLatin1String("_noaux"), Qt::CaseInsensitive))
            mode.chop(6);
        return listed(glideBuildLfbModes(), mode, "none");
    }
    return listed(lfbModes(), stored, "none");
}

QString shownVoodooCard(const QString &stored)
{
    return listed(voodooCards(), stored, "false");
}

bool validGlidePort(const QString &port)
{
    // At least one digit is needed, so an empty port fails.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    return hex.match(port).hasMatch();
}

// The values arrive as a copy, and a field that a case does not set returns as it came: the reset
// of the Glide build keeps splash and card.
GlideValues resetGlideValues(GlideValues values, GlidePages pages)
{
    switch (pages) {
    case GlidePages::GlideBuild:
        values.enabled = true;
        values.lfb = QStringLiteral("full");
        values.port = QStringLiteral("600");
        break;
    case GlidePages::Love:
        values.enabled = false;
        values.lfb = QStringLiteral("full_noaux");
        values.splash = true;
        break;
    case GlidePages::DosboxX:
        values.enabled = false;
        values.splash = false;
        values.card = QStringLiteral("false");
        break;
    case GlidePages::None:
        break;
    }
    return values;
}

} // namespace settings
