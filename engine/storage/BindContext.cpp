/*
 * Enters one nesting level; a refused level is uncounted again, so only a successful Enter needs
 * Leave.
 */
#include "engine/storage/BindContext.h"

#include "engine/storage/NrbfReader.h"

namespace Engine {

bool BindContext::Enter() {
    if (++_depth > NrbfReader::MAX_DEPTH) {
        --_depth;
        return Fail("records nested too deeply (or a reference cycle)");
    }
    return true;
}

}  // namespace Engine
