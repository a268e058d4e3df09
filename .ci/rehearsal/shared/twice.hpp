#pragma once

namespace shared {

int twice(int value);

}  // namespace shared
