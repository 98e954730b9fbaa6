// The app's module registry lives here until start-up is built.
namespace obrix { int registroModulos = 0; }
