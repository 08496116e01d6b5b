# Entry points for a fresh Debian machine: `make run` and `make test`.
.PHONY: deps build run test asan bench package format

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

# Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) of the tests that need no window.
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset release
	cmake --build --preset release --target ravelle-bench
	./build/release/bin/ravelle-bench

# The Debian package from the release build of the installed programs only (no tests):
# build/release/package/ravelle_<version>_<arch>.deb.
package: deps
	cmake --preset release
	cmake --build --preset release --target ravelle ravelle-cli ravelle_data ravelle_desktop_files
	cd build/release && cpack -G DEB

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
