#include "zone_editor.h"
