/*
 * Looks a command up by asking each subcommand in turn; the first that answers to the name wins.
 */
#include "cli/subcommand.h"

const Subcommand* find_subcommand(QStringView name)
{
    for (const Subcommand* s :
         {&model_subcommand(), &analysis_subcommand(), &design_band_subcommand(), &sheet_subcommand(),
          &bands_subcommand(), &tolerance_subcommand(), &design_nest_subcommand()})
        if (s->answers_to(name))
            return s;
    return nullptr;
}
