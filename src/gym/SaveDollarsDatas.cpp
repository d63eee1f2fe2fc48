/*
 * Registers the pack record before the list record that is made of it.
 */
#include "gym/SaveDollarsDatas.h"

#include "engine/storage/RecordType.h"

void SaveDollarsDatas::Register() {
    DollarData::Register();
    Engine::RecordType<SaveDollarsDatas>::Register(
        "Jolvo.SaveDollarsDatas", {Engine::Field("DollarDataList", &SaveDollarsDatas::DollarDataList)});
}
