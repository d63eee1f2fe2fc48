/*
 * Empties the preferences and saves that state first, then deletes each listed file by name.
 */
#include "devtools/DeleteSaves.h"

#include "core/saves/Serializer.h"
#include "engine/storage/PlayerPrefs.h"

void DeleteSaves::OnClick() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    for (const char* file : SAVE_FILES) Modules::Saves::Serializer::Delete(file);
}
