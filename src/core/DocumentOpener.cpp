/*
 * Keeps one process-wide callback that setDocumentOpener replaces and openDocument calls,
 * returning false while none is set; neither takes a lock.
 */
#include "core/DocumentOpener.h"

namespace core {

namespace {
DocumentOpener &installedOpener()
{
    static DocumentOpener opener;
    return opener;
}
} // namespace

void setDocumentOpener(DocumentOpener opener)
{
    installedOpener() = std::move(opener);
}

bool openDocument(const QString &path, DocumentArrival arrival)
{
    const DocumentOpener &opener = installedOpener();
    return opener ? opener(path, arrival) : false;
}

} // namespace core
