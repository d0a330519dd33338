/*
 * Hands every caller the same object, built at the first call.
 */
#include "mounting/OpenDocumentValues.h"

namespace mounting {

OpenDocumentValues &openDocumentValues()
{
    static OpenDocumentValues values;
    return values;
}

} // namespace mounting
