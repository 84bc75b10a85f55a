#pragma once
// The platform services' doubles for tests and the scripted-play runner, in one include.
#include "platform/services/null_ads.h"
#include "platform/services/testing/recording_browser.h"
#include "platform/services/testing/recording_sound.h"
#include "platform/services/testing/scripted_ads.h"
#include "platform/services/testing/scripted_network.h"
#include "platform/services/testing/scripted_system.h"
#include "platform/services/testing/test_services.h"
