#pragma once

// What nearly every component needs.
#include "engine/assets/AssetReference.h"
#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
