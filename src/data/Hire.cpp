#include "data/Hire.h"

#include "data/DB.h"
#include "data/sheet/HireDB.h"

namespace tabiji {

Hire::Hire(const HireDBRow& row, const DB& db)
    : id(row._uid), name(row._name), price(row._money), attribute(row._attribute) {
  jobs.reserve(row._jobIds.size());
  for (int32_t jobId : row._jobIds) {
    if (const Job* job = db.FindJob(jobId)) jobs.push_back(job);
  }
}

}  // namespace tabiji
