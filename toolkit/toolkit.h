#pragma once

// All that it takes to write a window.

#include "toolkit/button.h"
#include "toolkit/file_lists.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"
