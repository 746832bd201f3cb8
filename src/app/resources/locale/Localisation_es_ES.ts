<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Probar la cuenta de demostración</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Compruebe su conexión a Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>La aplicación no detecta una conexión a Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Error al cargar los datos.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Error al cargar los datos. Inténtelo de nuevo.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Resumen del local</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Facturas pendientes</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>No hay facturas pendientes.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>No se pudieron cargar las facturas pendientes.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sin etiquetas</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Proyección</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>En la fecha</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mes a la fecha</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Año a la fecha</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Año anterior</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Cambio</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Miles</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Prom.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Margen combinado</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Proyección de beneficio</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Margen bruto</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Sobrante/faltante</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Bonificación</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Beneficio total</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Facturas de mercancía</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Facturas de combustible</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Recibir compras</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Facturas de gastos</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Facturas de lotería</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Informe de precios</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Historial de ventas de la tienda</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Margen de beneficio bruto</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Margen combinado</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Historial de ventas de combustible</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Beneficio de combustible</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>Informe VIP</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Historial de ajustes de inventario</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Beneficio de la tienda por categoría</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Nivel de inventario por categoría</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Ventas de artículos por etiquetas</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Historial de precios</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Mes anterior</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>Mes a la fecha, año anterior</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Últimos 30 días, año anterior</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Mes anterior, año anterior</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>Año a la fecha, año anterior</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Cargas</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Bonificación</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Contable</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Sobrante / Faltante</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>No hay datos para este informe</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Todos los días</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>Por mes</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Precio de venta</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Competidores</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Tipo</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Lista de precios</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Buscar por nombre o código</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>No se encontraron artículos.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Todavía no hay nada que mostrar.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>No se pudo buscar en la lista de precios. Puede que el artículo exista.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>No se pudo guardar el artículo.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>No se aceptaron todos los cambios.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>No se pudo comprobar el código.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>El precio máximo es inferior al precio mínimo.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>El precio actual debería estar entre %1 y %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>El precio recomendado debería estar entre %1 y %2.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Descripción en caja</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Precio actual</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Precio mín.</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Precio máx.</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Precio recomendado</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Conteo</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Artículo nuevo</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>El acceso a la cámara está desactivado. Toque para cerrar.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Puede que no haya eventos para los filtros aplicados o que la solución Krevlin no estuviera activa en el periodo elegido.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>No se pudo cargar el diario. Deslice hacia abajo para reintentar.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Mes</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Anulaciones</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Devoluciones</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Sin venta</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Ventas directas</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Control de edad</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Control de efectivo</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Control de pagos</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Cupones de comida</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Sin evento</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Filtro del diario</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Código TPV</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Importe de venta</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Prevención de pérdidas</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Vea cada venta con su vídeo: el diario TPV forma parte del producto Krevlin, que esta cuenta aún no usa.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Facturas de combustible</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Conocimientos de embarque</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Extractos de tarjetas</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>Conoc. n.º </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Fact. n.º </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Lote n.º </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Cargando datos…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Página eliminada</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>No se pudo eliminar la página</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>Conocimiento</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Facturar a</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Fecha de cobro</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pendientes</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Aceptados</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Turnos</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>El turno no fue aceptado</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Total combustible</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Ventas netas por departamento</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Ventas netas de lotería</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Ventas totales</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Otros ingresos totales</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Lavado de autos</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Turnos de caja</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Turno n.º</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>No hay turnos</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Informe del turno</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>MBG</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Resumen de ventas</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Ventas con tarjeta</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Otras ventas</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Ventas por departamento</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Número de turno</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Fecha del turno</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Compras</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Locales</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Buscar locales</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Datos del local</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Vincular un contacto</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Tenga a mano a las personas a las que llama por este local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Inventario de combustible</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Entrega</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Pedidos de gasolina</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Estas cifras pertenecen a otro local u otra fecha. Vuelva a cargar antes de guardar.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>Se produjo un error al guardar.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Se agota:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Den.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Cargas recientes</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>No hay cargas recientes</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Factura n.º </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Nueva factura</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Seleccione la forma de pago</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>El documento se ha guardado.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>El documento no está cargado. Actualice antes de guardar.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Todos los campos son obligatorios. Rellene todos los campos y adjunte al menos una imagen.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Número de documento</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Categoría de gasto</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Importe total</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Forma de pago</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Número de cheque</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Escriba un comentario</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>N.º de confirmación</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Registro diario</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Ventas de combustible</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Ventas de tienda</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Registro de ventas de combustible</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Ventas de tienda</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Precio</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>Volumen SS</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>Importe SS</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Comestibles sin impuestos</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Comestibles con impuestos</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Total de tienda</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Ventas totales</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Devoluciones</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Ventas netas</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Pruébelo</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Escanear código</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etiquetas de estante</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Recuento de inventario</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Prevención de pérdidas</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Cámaras en directo</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Diario del TPV</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Pedidos</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Dispositivos y pedidos</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Locales</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Llamar a ventas</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Chatear con ventas</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Permiso necesario</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Su rol no lo permite. Envíe una solicitud a quien gestiona los roles de su cuenta:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Enviar solicitud</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>Lo que ve aquí sigue los permisos de su rol. Pida más al administrador de su cuenta.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Deslice desde el borde izquierdo para abrir el menú</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Deslice desde el borde derecho para volver</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Deslice hacia arriba o abajo en la barra para escanear</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Ticket de recuento</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC o nombre del artículo</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Escanee o busque artículos para contarlos.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Elija primero un local.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Entrada %1 · total %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Elija una cantidad</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Nombres en mayúsculas</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Precios con impuestos</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Escanee o busque artículos para añadir sus etiquetas.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>No se pudieron generar las etiquetas. Inténtelo más tarde.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Pedidos actuales</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>No hay pedidos actuales.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>No se pudieron cargar los dispositivos.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>No se pudieron cargar los pedidos actuales.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>TPV: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Pedido n.º %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Pago: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Pedidos desde quioscos y teléfonos</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Permita que los clientes pidan en un quiosco o desde su teléfono y vea aquí cada dispositivo y pedido. Este local aún no tiene dispositivos de pedidos.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Hable con nosotros sobre los dispositivos de pedidos.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Cargo</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Fecha operativa</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Cajero</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Caja</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Cajón</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Clips grabados</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Ver artículo</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Ver pedido</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Verificación de edad</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Cancelación</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Sin venta</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Anulación</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Pedido Brenlo</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Pedido n.º %1 no encontrado.
Puede indicar un problema de sincronización de pedidos del local con la nube, un cambio del importe del pedido en el TPV o que el pedido se creó más de 24 horas antes de este evento.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>No se pudo buscar el pedido. Inténtelo de nuevo.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Nueva factura</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Número de factura</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC o nombre</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Cajas</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Otros cargos</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Aún no hay líneas. Escanee o busque un artículo.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Aceptar factura</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>¿Recibir esta factura en el inventario de la tienda?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Rechazar factura</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>¿Eliminar esta factura pendiente?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Se encontró una factura similar</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Ya hay una factura pendiente con este número, proveedor y fecha. No se guardó.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Complete el proveedor, el número y la fecha antes de añadir artículos.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>La lista de precios no está disponible.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>El back office no aceptó la factura.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>No se pudo comprobar si hay una factura similar. Inténtelo de nuevo.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>El back office no lo aceptó. Inténtelo de nuevo.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Línea de factura</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Precio de venta</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Número de artículo del proveedor</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Cajas</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Unidades por caja</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Costo por caja</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Costo total</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Línea de crédito</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Introduzca un número mayor que 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Introduzca un costo de 0 o más.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Corrija los campos marcados.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Cámaras de prevención de pérdidas</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>No se pudieron cargar las cámaras.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Elija una cámara</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Esta cámara no está transmitiendo. Pulse Reiniciar para intentarlo.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Este clip no se puede reproducir.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>Transmitiendo</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Sin transmisión</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Hablar con ventas</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Pedido n.</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Descripcion</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Puntos ganados</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Puntos usados</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Informacion de pago</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ref.:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Tarjeta:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Cuenta: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Cad.:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Entrada:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>VENTA</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Compra a credito:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Saldo restante:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Codigo de host:</translation>
    </message>
</context>
</TS>
