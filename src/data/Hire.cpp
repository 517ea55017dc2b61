/*
 * Builds a hiring offer whose job ids become pointers to the database's jobs, so those must be
 * loaded first.
 */
#include "data/Hire.h"

#include "data/DB.h"
#include "data/KeptRun.h"
#include "data/sheet/HireDB.h"

namespace tabiji {

Hire::Hire(const HireDBRow& row, const DB& db, std::vector<const Job*>& kept)
    : id(row._uid), name(row._name), price(row._money), attribute(row._attribute) {
  jobs = AddRun(kept, row._jobIds.size(), "Hiring offer", id, [&](auto& list) {
    for (int32_t jobId : row._jobIds) {
      // Repeated ids stay: 1, 1, 2 gives three entries.
      if (const Job* job = db.FindJob(jobId)) list.push_back(job);
    }
  });
}

}  // namespace tabiji
