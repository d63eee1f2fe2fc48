#pragma once
// The money packs lying in the gym, saved as the file "DataDollar": one record
// per pack, in the order recorded. Register() adds the record (and its
// elements) to the save-file format.
#include <vector>

#include "gym/DollarData.h"

struct SaveDollarsDatas {
    std::vector<DollarData> DollarDataList;

    static void Register();
    friend bool operator==(const SaveDollarsDatas&, const SaveDollarsDatas&) = default;
};
