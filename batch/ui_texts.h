#pragma once

// What the window needs of the language of the texts: embedded_name (a file
// or folder name set into a sentence, isolated in a right-to-left one) and
// counted_text (a text with a count, "%n videos"). The batch's own texts
// use them, and the window's sentences about the batch ("Paused 2/5: %1",
// the closing box's counts) must read the same way; the window reaches the
// tools only through the batch, so they come to it from here.

#include "tools/ui_language.h"
