#include "engine/core/Log.h"

int main() {
    engine::Log::Info("splitstone ", SPLITSTONE_VERSION);
    return 0;
}
