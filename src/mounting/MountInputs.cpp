/*
 * Tells whose list a build serves by comparing the text of the shown list's name.
 */
#include "mounting/MountInputs.h"

#include "platform/TextCompare.h"

namespace mounting {

using platform::sameText;

bool MountInputs::toolboxLists() const
{
    return sameText(list, ToolboxList) || sameText(list, IncludedList);
}

bool MountInputs::usersList() const
{
    return sameText(list, UsersList);
}

} // namespace mounting
