#include "user_message.h"
