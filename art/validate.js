// Checks every model under content/models against the glTF standard; fails on any error.
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

const ERROR = 0;

function modelsIn(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? modelsIn(file) : file.endsWith(".glb") ? [file] : [];
    });
}

async function main() {
    const models = modelsIn(path.join(__dirname, "..", "content", "models"));
    let errors = 0;
    for (const file of models) {
        const {issues} = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 100});
        for (const issue of issues.messages.filter(({severity}) => severity === ERROR)) {
            console.error(`${file}: ${issue.pointer}: ${issue.message}`);
            errors += 1;
        }
    }
    console.log(`${models.length} models checked, ${errors} errors`);
    process.exitCode = errors ? 1 : 0;
}

main();
