#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# licence_test.sh SOURCE_DIR
# Every file of code, build rule or script in the tree says its licence in an
# SPDX line near its top, and the licence texts are there.
set -u
cd "$1" || exit 1
status=0
for text in LICENSE licences/CC-BY-4.0.txt licences/Etalab-2.0.txt licences/ISC.txt; do
    [ -s "$text" ] || { echo "no licence text $text"; status=1; }
done
grep -q "GNU GENERAL PUBLIC LICENSE" LICENSE && grep -q "Version 3" LICENSE || { echo "LICENSE is not the GPL 3"; status=1; }
while IFS= read -r -d '' file; do
    head -3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || { echo "no SPDX line: $file"; status=1; }
done < <(find . \( -path './build*' -o -path './obj-*' -o -path ./.git -o -path '*/node_modules' -o -path ./debian/tmp \
                   -o -path './debian/*/*' \) -prune -o -type f \
              \( -name '*.cpp' -o -name '*.h' -o -name '*.mjs' -o -name '*.cmake' -o -name CMakeLists.txt \
                 -o -name '*.sh' -o -name '*.py' -o -name '*.cpp.in' -o -name '*.1' -o -name quiz -o -path ./.ci/run \
                 -o -path ./debian/rules \) -print0)
exit $status
