# Entry points for a fresh Debian machine: `make run` and `make test`.
.PHONY: deps build run test asan fuzz bench package format

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

# Starts the desktop program from the build tree (it needs a display); its data files are
# beside it in build/dev/bin.
run: build
	./build/dev/bin/ravelle

test: build
	ctest --preset dev
	$(MAKE) asan

# Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) of every test, windows offscreen.
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Fuzz targets (clang, libFuzzer, ASan + UBSan), each run for FUZZ_SECONDS: make fuzz FUZZ_SECONDS=20
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	./scripts/run-fuzzers.sh $(FUZZ_SECONDS)

bench: deps
	cmake --preset release
	cmake --build --preset release --target ravelle-bench
	./build/release/bin/ravelle-bench

# The Debian package of the installed programs (no tests are built for it):
# build/<preset>/package/ravelle_<version>_<arch>.deb, from the release build by default.
# PACKAGE_PRESET=dev packages the build `make test` has just made (CI does, to stay quick).
PACKAGE_PRESET ?= release
package: deps
	cmake --preset $(PACKAGE_PRESET)
	cmake --build --preset $(PACKAGE_PRESET) --target ravelle ravelle-cli ravelle_data ravelle_desktop_files
	cd build/$(PACKAGE_PRESET) && cpack -G DEB

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
