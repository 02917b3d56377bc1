#pragma once

#include "playtest/Driver.h"
#include "ui/dialogs/AbstractDialog.h"

/// How the bots get past dialogs that they have no business with.
namespace vesper::dialogs {

/// The one in front, or null.
Ref<AbstractDialog> topmost();

/// Closes it with OK, or else in a way that agrees to nothing. False while it is not ready for that.
bool dismiss(Driver& driver, const AbstractDialog& dialog);

}  // namespace vesper::dialogs
